#pragma once
// Sound effects are audible only while the stored "SOUND" is exactly 1.
bool soundEffectsOn();
