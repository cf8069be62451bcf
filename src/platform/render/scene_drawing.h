#pragma once
// What the camera sees, drawn through any painter: sprites by sorting order then creation order, then
// world-space text, then particles. Inactive objects and disabled or hidden components are not drawn.
namespace sb {

class Camera;
class Painter;
class Runtime;

void drawWorld(Painter& painter, const Camera& camera, const Runtime& runtime);

// Screen pixels per world unit for a camera on the current screen.
float pixelsPerUnit(const Camera& camera);

}  // namespace sb
