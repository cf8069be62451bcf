#pragma once
// ClipPlayer: small made-up animations for interface and effect objects: a scale pop, a rise ("floatUp")
// and an alpha fade, alone or together ("pop+fade"), over a duration.
//
// The pop scales the object from its scale at the start of the clip; the rise moves it by an offset that is
// taken back when the clip is reset, so game code may still place the object; the fade multiplies the alpha of
// everything drawn under it.
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/render/alpha_source.h"
#include "platform/runtime/fields.h"

namespace sb {

struct ClipKinds {
  bool pop = false;
  bool floatUp = false;
  bool fade = false;
  // "pop", "floatUp", "fade", joined by '+', ',' or blanks. Throws LoadError on an unknown kind.
  static ClipKinds parse(const std::string& text);
  bool operator==(const ClipKinds&) const = default;
};
template <>
struct FieldCodec<ClipKinds> {
  static void read(ClipKinds& v, const nlohmann::json& j, LoadContext&);
};

class ClipPlayer : public Behavior, public AlphaSource {
 public:
  ClipKinds clip;
  float duration = 0.5f;     // seconds
  bool realTime = false;     // unscaled time, so it plays while the game is frozen (countdowns, menus)
  bool playOnEnable = true;  // enabling restarts the clip, as activating a pooled copy should
  float popFrom = 0.2f;      // scale factor at the start of the pop
  float popPeak = 1.25f;     // overshoot, reached at 40 % of the clip; the pop ends at 1
  float rise = 1.0f;         // world units risen by floatUp
  float fadeStart = 0.0f;    // fraction of the clip before the fade begins
  bool deactivateOnFinish = false;
  static void describe(FieldTable<ClipPlayer>& t);

  std::function<void()> onFinished;  // the clip's end event

  void play();           // from the start when finished or never played, else carries on
  void stop();           // holds the current pose
  void rewind();         // back to the start pose and plays again
  void resetToStart();   // back to the start pose and waits

  bool playing() const { return playing_; }
  bool finished() const { return finished_; }
  double elapsed() const { return elapsed_; }
  float alphaFactor() const override { return alpha_; }

  void onEnable() override;
  void onFrame() override;

 private:
  void apply(float t);   // writes the pose of clip fraction t
  void undoPose();
  float popFactor(float t) const;
  float riseOffset(float t) const;
  float fadeAlpha(float t) const;

  double elapsed_ = 0;
  bool playing_ = false;
  bool finished_ = false;
  bool posed_ = false;    // the clip has written scale/position since baseScale_ was taken
  Vec3 baseScale_{1, 1, 1};
  float appliedRise_ = 0;
  float alpha_ = 1;
};

}  // namespace sb
