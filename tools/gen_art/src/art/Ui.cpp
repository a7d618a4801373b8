#include "Art.h"
namespace rq::artgen {
void AddUi(Registry&, const nlohmann::json&) {}
}
