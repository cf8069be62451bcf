#include "menus/AdRequest.h"

#include "services/max.h"

// The interstitial wrapper decides: nothing while advertising is off, at most one advertisement a request.
void requestInterstitial() {
  if (auto* m = max::Instance()) m->ShowInterstitial100();
}
