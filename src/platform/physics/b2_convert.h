#pragma once
// Conversions between our vectors and Box2D's, and from Box2D user data back to our components.
#include <box2d/box2d.h>

#include "platform/core/math.h"

namespace sb {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 toVec(const b2Vec2& v) { return {v.x, v.y}; }

template <class T>
T* ownerOf(b2Fixture* f) {
  return reinterpret_cast<T*>(f->GetUserData().pointer);
}
template <class T>
T* ownerOf(b2Body* b) {
  return reinterpret_cast<T*>(b->GetUserData().pointer);
}
template <class T>
T* ownerOf(b2Joint* j) {
  return reinterpret_cast<T*>(j->GetUserData().pointer);
}

}  // namespace sb
