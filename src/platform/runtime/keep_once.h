#pragma once
// Components that keep their object across scene loads and must exist once: coming back to the scene that
// made the first one makes another, which this sends away again so the first one stays the only one.
namespace sb {

class Behavior;

// Keeps c's object across loads, unless an object kept earlier already carries a live component of c's type:
// then c's object is destroyed at the end of the frame and false is returned (c should do nothing more).
bool keepAcrossLoadsOnce(Behavior& c);

}  // namespace sb
