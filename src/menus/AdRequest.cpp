#include "menus/AdRequest.h"

#include "services/max.h"

// The ad wrapper decides what a request shows (an interstitial, the rating prompt, or nothing yet).
void requestInterstitial() {
  if (max* ads = max::Instance()) ads->ShowInterstitial100();
}
