#include "fighter/AutoCheckOut.h"

void AutoCheckOut::describe(sb::FieldTable<AutoCheckOut>&) {}

void AutoCheckOut::onFirstFrame() {
  if (_parent) return;  // already found (a death before the first frame)
  _parent.reset(object().parent());
  headPlayer.reset(_parent ? _parent->findChild("HeadPlayer") : nullptr);
}

void AutoCheckOut::_findParentHead() {
  // A fighter can die before this point's first frame.
  if (!_parent) onFirstFrame();
  if (!headPlayer) return;
  object().setParent(headPlayer.get(), true);
  object().setLocalPosition({0, 0, 0});
}

void AutoCheckOut::findParentPlayer() {
  if (!_parent) return;
  object().setParent(_parent.get(), true);
  object().setLocalPosition({0, -2.71f, 0});
}

SB_COMPONENT(AutoCheckOut);
