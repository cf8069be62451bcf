#pragma once
// A widget world with a fresh store in memory, and taps on widgets by their screen rectangle, as a finger
// would press them.
#include <gtest/gtest.h>

#include "menus/CoinManager.h"
#include "platform/store/store.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_label.h"
#include "support/ui_world.h"

namespace sbtest {

// On the game's own assets (its tags, its templates). Unless told to keep it (a second menu start of one
// test), the store starts empty and is dropped at the end.
struct ShopWorld : UiWorld {
  explicit ShopWorld(bool keepStore = false) : UiWorld({1920, 1080}, gameAssets()), keepStore_(keepStore) {
    if (keepStore_) return;
    sb::closeStore();
    CoinManager::coin = 0;
  }
  ~ShopWorld() {
    if (!keepStore_) sb::closeStore();
  }

  // A button of the given size with a label, under parent.
  sb::UiButton& button(const std::string& name, sb::SceneObject* parent, sb::Vec2 pos, sb::Vec2 size = {300, 140}) {
    sb::SceneObject& o = box(name, parent, size, pos);
    return o.addComponent<sb::UiButton>();
  }
  sb::UiLabel& label(const std::string& name, sb::SceneObject* parent, sb::Vec2 pos = {}) {
    return box(name, parent, {300, 60}, pos).addComponent<sb::UiLabel>();
  }
  // Presses and releases at the centre of the object's rectangle.
  void tapOn(const sb::SceneObject& o) {
    const auto at = sb::ui::placementOf(o);
    ASSERT_TRUE(at) << o.name() << " is under no widget root";
    tap(1, at->screenBox().center());
  }

 private:
  bool keepStore_;
};

}  // namespace sbtest
