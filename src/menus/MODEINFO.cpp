/*
 * Turns the JSON mode list into MODEINFO records and throws at the first bad entry, so no partial
 * list is returned. loadModeCatalogue reads and parses the file, then passes each entry to the
 * codec's read. Errors gain context on the way up: the codec adds the field, the loader the file
 * and the entry's index.
 */
#include "menus/MODEINFO.h"

#include <fstream>
#include <sstream>

namespace {
// The field codecs take a LoadContext, but a mode entry holds plain strings and numbers, so a
// request to resolve an object is an error.
struct NoReferences final : sb::LoadContext {
  sb::SceneObject* resolveObject(const std::string&) override { throw sb::LoadError("a mode entry holds no references"); }
};
}  // namespace

void sb::FieldCodec<MODEINFO>::read(MODEINFO& v, const nlohmann::json& j, sb::LoadContext& ctx) {
  if (!j.is_object()) detail::badValue("a mode entry object", j);
  // Resets to defaults, so a field absent from the JSON does not keep an earlier value.
  v = MODEINFO{};
  for (auto& [key, value] : j.items()) {
    try {
      if (key == "keyMode") FieldCodec<std::string>::read(v.keyMode, value, ctx);
      else if (key == "nameUI") FieldCodec<std::string>::read(v.nameUI, value, ctx);
      else if (key == "maxLevel") FieldCodec<int>::read(v.maxLevel, value, ctx);
      else if (key == "price") FieldCodec<int>::read(v.price, value, ctx);
      else if (key == "imageMode") FieldCodec<std::string>::read(v.imageMode, value, ctx);
      else if (key == "keyNext") FieldCodec<std::string>::read(v.keyNext, value, ctx);
      else throw sb::LoadError("not a field of a mode entry");
    } catch (const sb::LoadError& e) {
      throw sb::LoadError("\"" + key + "\": " + e.what());
    }
  }
  // Checked after the loop because fields may come in any order.
  if (v.keyMode.empty()) throw sb::LoadError("a mode entry needs a \"keyMode\"");
  if (v.maxLevel < 0 || v.price < 0) throw sb::LoadError("mode \"" + v.keyMode + "\": level count and price must not be negative");
}

std::shared_ptr<ModeCatalogue> loadModeCatalogue(const std::string& assetsDir, const std::string& file) {
  std::ifstream in(assetsDir + "/" + file, std::ios::binary);
  if (!in) throw sb::LoadError(file + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    throw sb::LoadError(file + ": not valid JSON: " + e.what());
  }
  if (!j.is_object() || !j.contains("modes") || !j["modes"].is_array())
    throw sb::LoadError(file + ": must be an object with a \"modes\" list");
  auto out = std::make_shared<ModeCatalogue>();
  NoReferences none;
  for (std::size_t i = 0; i < j["modes"].size(); ++i) {
    MODEINFO m;
    try {
      sb::FieldCodec<MODEINFO>::read(m, j["modes"][i], none);
    } catch (const sb::LoadError& e) {
      // The index counts from 0: a bad price in the second entry reads "modes.json: mode 1:
      // "price": ...".
      throw sb::LoadError(file + ": mode " + std::to_string(i) + ": " + e.what());
    }
    out->push_back(std::move(m));
  }
  return out;
}
