// Configuration assets that exist once, loaded from SingletonAssets/<full type name>.json.
#pragma once

#include <string>

#include "engine/core/Content.h"
#include "engine/core/Log.h"

namespace PFramework {

class ScriptAsset : public rq::Asset {
public:
    virtual void OnBegin() {}
    virtual void OnEnd() {}
};

template <class T>
class SingletonAsset : public rq::Asset {
public:
    static constexpr const char* ResourceFolder = "SingletonAssets";

    // Null while no such asset exists; the next access tries again. Bad content throws ContentError.
    [[nodiscard]] static T* Instance() {
        if (cached_ && generation_ == rq::ContentLoader::cacheGeneration()) return cached_;
        const rq::TypeInfo* type = rq::TypeRegistry::Get().Of<T>();
        if (!type) return nullptr;
        cached_ = rq::ContentLoader::Load<T>(std::string(ResourceFolder) + "/" + type->name);
        generation_ = rq::ContentLoader::cacheGeneration();
        return cached_;
    }

private:
    static inline T* cached_ = nullptr;
    static inline uint64_t generation_ = 0;
};

}  // namespace PFramework
