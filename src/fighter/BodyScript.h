#pragma once
// Gives its own rigid body a push away from the contact each time a contact with an object of the
// chosen tag begins.
#include <string>

#include "platform/runtime/scene_object.h"
#include "platform/physics/body.h"
#include "platform/physics/contact.h"
#include "platform/runtime/fields.h"

class BodyScript : public sb::Behavior {
 public:
  sb::Ref<sb::Body> rg2d;
  std::string nameTag;
  float power = 0;

  static void describe(sb::FieldTable<BodyScript>& t);

  void onFirstFrame() override;
  void onContactBegin(const sb::Contact& c) override;
};
