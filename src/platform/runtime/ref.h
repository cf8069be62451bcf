#pragma once
// Non-owning references to scene objects and components that read as empty once their target is gone.
#include <memory>

namespace sb {

// Every scene object and component owns one; a Ref watches it.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  void end() { token_.reset(); }
  bool alive() const { return token_ != nullptr; }
  std::weak_ptr<char> watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { reset(p); }  // NOLINT: plain pointers convert for convenience
  template <class U>
  Ref(const Ref<U>& o) : ptr_(o.rawUnchecked()), life_(o.watch()) {}  // NOLINT

  void reset(T* p = nullptr) {
    ptr_ = p;
    life_ = p ? p->lifetimeToken().watch() : std::weak_ptr<char>{};
  }
  T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  T* rawUnchecked() const { return ptr_; }
  const std::weak_ptr<char>& watch() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace sb
