#pragma once
// Effects that fade everything drawn under their object (clip fades, alpha tweens). Renderers and widgets
// multiply a drawn colour's alpha by inheritedAlpha() of its object; the colour itself stays as game code set it.
namespace sb {

class SceneObject;

class AlphaSource {
 public:
  virtual ~AlphaSource() = default;
  virtual float alphaFactor() const = 0;  // 0..1
};

// Product of the alpha sources on the object and on every parent. A disabled source keeps its last value,
// so a finished fade stays faded.
float inheritedAlpha(const SceneObject& o);

}  // namespace sb
