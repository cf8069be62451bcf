#include "menus/AdRequest.h"

// No ad component in the game yet: a request shows nothing.
void requestInterstitial() {}
