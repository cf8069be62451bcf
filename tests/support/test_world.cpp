#include "support/test_world.h"

namespace sbtest {

std::string fixtureAssets(const std::string& name) { return std::string(SB_TESTS_DIR) + "/fixtures/" + name; }

}  // namespace sbtest
