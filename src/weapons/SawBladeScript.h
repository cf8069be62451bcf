#pragma once
// A saw blade's sound: played once per contact unless it is still playing.
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

namespace sb {
class SoundSource;
struct Contact;
}  // namespace sb

class SawBladeScript : public sb::Behavior {
 public:
  sb::Ref<sb::SoundSource> ads;

  static void describe(sb::FieldTable<SawBladeScript>& t);

  void onFirstFrame() override;
  void onContactBegin(const sb::Contact& c) override;
};
