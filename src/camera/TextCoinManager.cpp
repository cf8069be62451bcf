/*
 * Keeps its own list of text copies, built on the first frame from pref and maxNum, and hands it
 * to the shared floating-text helper for each reward shown.
 */
#include "camera/TextCoinManager.h"

#include "camera/FloatingTextPool.h"

void TextCoinManager::describe(sb::FieldTable<TextCoinManager>& t) {
  t.field("pref", &TextCoinManager::pref).field("maxNum", &TextCoinManager::maxNum);
}

void TextCoinManager::onFirstFrame() {
  Instance = this;
  Gos = floating_text::buildPool(object(), pref, maxNum);
}

void TextCoinManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TextCoinManager::playEffect(sb::Vec3 pos, std::string txt) { floating_text::show(Gos, pos, txt); }

SB_COMPONENT(TextCoinManager);
