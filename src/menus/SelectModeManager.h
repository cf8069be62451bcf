#pragma once
// The mode list: registers the catalogue for the whole run, sets one card up per mode, chains each mode to the
// next and stores the star total. The catalogue is assets/modes.json; with no cards given in the scene, one card
// is built from buttonTemplate per mode under content.
#include <memory>
#include <string>
#include <vector>

#include "menus/MODEINFO.h"
#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"
#include "platform/ui/ui_rect.h"

class ButtonMode;

class SelectModeManager : public sb::Behavior {
 public:
  static inline sb::Ref<SelectModeManager> Instance;  // the first live one
  std::vector<sb::Ref<ButtonMode>> bttnMode;
  std::shared_ptr<ModeCatalogue> modeINFO;
  std::string catalogue = "modes.json";  // under assets/
  sb::TemplateRef buttonTemplate;
  sb::Ref<sb::UiRect> content;
  float spacing = 600;  // reference pixels between the centres of built cards

  static void describe(sb::FieldTable<SelectModeManager>& t);

  // The entry with that key, or an empty one (no key, no name, 0 levels, price 0).
  MODEINFO GetInfoMode(const std::string& key) const;
  std::string GetKeyNextMode(const std::string& key) const;

  // Registered when the menu is built, before any panel is hidden: Continue and the level list look modes up
  // at once.
  void onCreate() override;

 private:
  void buildCards();
};
