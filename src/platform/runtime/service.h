#pragma once
// A platform service plugged into the frame loop (physics, input, rendering, audio).
namespace sb {

class Service {
 public:
  virtual ~Service() = default;
  virtual void beginFrame() {}           // first thing in a frame: input
  virtual void physicsStep(float) {}     // one physics step (after the onStep hooks) with its callbacks
  virtual void render() {}               // after the after-frame hooks
  virtual void endFrame() {}             // after end-of-frame routines and deferred destroys
  virtual void sceneChanged() {}         // a scene load has just finished
};

}  // namespace sb
