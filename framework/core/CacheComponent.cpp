/*
 * Registers the component base and builds the names of singleton objects.
 */
#include "framework/core/CacheComponent.h"

#include "framework/core/Singleton.h"

RQ_COMPONENT(PFramework::CacheComponent, rq::Component)

namespace PFramework::detail {
// Without type information the name is "Singleton (Singleton)".
std::string SingletonObjectName(const rq::TypeInfo* type) {
    return (type ? type->name : std::string("Singleton")) + " (Singleton)";
}
}  // namespace PFramework::detail
