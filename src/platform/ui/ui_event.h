#pragma once
// UiEvent: what a widget event calls. Scene data binds actions (see ui_actions.h); code adds handlers.
#include <functional>
#include <vector>

#include "platform/runtime/ref.h"
#include "platform/ui/ui_actions.h"

namespace sb {

template <class... Args>
class UiEvent {
 public:
  std::vector<UiAction> actions;

  void add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void clearHandlers() { handlers_.clear(); }
  std::size_t size() const { return actions.size() + handlers_.size(); }

  // The actions first, then the handlers, in the order they were added. Stops as soon as one of them
  // destroys the widget that owns the event.
  void fire(const Lifetime& owner, Args... args) const {
    const auto alive = owner.watch();
    const std::vector<UiAction> boundCopy = actions;  // a call may change the lists
    for (const auto& a : boundCopy) {
      if (alive.expired()) return;
      a.invoke();
    }
    const auto handlersCopy = handlers_;
    for (const auto& h : handlersCopy) {
      if (alive.expired()) return;
      h(args...);
    }
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
  static void read(UiEvent<Args...>& v, const nlohmann::json& j, LoadContext& ctx) {
    FieldCodec<std::vector<UiAction>>::read(v.actions, j, ctx);
  }
};

}  // namespace sb
