#pragma once

// Match-wide flags and tuning that live for the whole run and survive scene loads.
// The match, booster, options and menu code reset the flags at the moments they own.
struct BadLogic {
  static inline bool win = false;
  static inline bool lose = false;
  static inline bool pause = false;
  static inline float ranger = 0.8f;            // factor of every body-part push
  static inline float rangerMoveScript = 6.0f;  // factor of every fighter knockback
  static inline bool boosterStengh = false;
  static inline bool useHealth = false;
  static inline float powerOfStick = 2000.0f;   // push strength of melee weapons
  static inline bool isVibration = false;
  static inline float speedVelocity = 0.0f;     // game speed: steering build-up per 1/60 s (0 means 0.1)
};
