#pragma once
// The current runtime's service of a kind, or a clear error naming what is missing.
#include <stdexcept>
#include <string>

#include "platform/runtime/runtime.h"

namespace sb::detail {

template <class S>
S& requireService(const char* what) {
  if (Runtime::hasCurrent())
    if (auto* s = Runtime::current().service<S>()) return *s;
  throw std::logic_error(std::string("the current runtime has no ") + what);
}

}  // namespace sb::detail
