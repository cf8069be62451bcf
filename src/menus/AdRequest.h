#pragma once
// The menus' interstitial requests. One seam, so the menus do not care which ad component stands behind it.
void requestInterstitial();
