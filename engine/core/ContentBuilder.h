// Builds object trees from the entries of one content file (the format is described in Content.h).
//
// Content errors: an entry that cannot be built (a bad field, an unknown type, a reference that
// does not resolve, an include that fails, objects nested too deep) is reported once through
// Log::ContentError, naming the file, the object path and the field, and left out together with
// everything below it; its siblings and the rest of the file still build. Only a root the caller
// cannot do without (AddRoot) is an error to the caller.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Reflection.h"

namespace rq {

class GameObject;
class Component;

class ContentBuilder final : public ReferenceResolver {
public:
    // Objects nest at most this many levels, the root and included templates counted. Shipped
    // content uses a handful; the tree walks (copying, destroying) recurse once per level.
    static constexpr int kMaxObjectDepth = 32;

    explicit ContentBuilder(std::string file);
    ~ContentBuilder() override;  // frees every tree not taken
    ContentBuilder(const ContentBuilder&) = delete;
    ContentBuilder& operator=(const ContentBuilder&) = delete;

    Object* ResolveLocal(const std::string& id, const TypeInfo* wanted) override;
    GameObject* ResolveTemplate(const std::string& name) override;

    // Builds `entry` as a root; throws ContentError when it cannot be built.
    void AddRoot(const Json& entry);
    // Builds `entry` as a root, or reports it and leaves it out.
    void AddRootOrSkip(const Json& entry);
    // Resolves the references of everything built. An object whose reference fails is reported and
    // removed with its children; with `rootsRequired`, a failure that would remove a root throws.
    void Finish(bool rootsRequired);
    // The roots built, in order; the caller owns them from here.
    [[nodiscard]] std::vector<GameObject*> Take();

    LoadContext ctx;

private:
    GameObject* Build(const Json& e, int depth);
    GameObject* BuildOrSkip(const Json& e, int depth);
    void ApplyEntry(const Json& e, GameObject* go, bool isInclude, int depth);
    void AddComponent(const Json& c, GameObject* go);
    void ReadComponent(const Json& c, Component* comp, const TypeInfo* type);
    void Override(const Json& v, GameObject* go);
    std::string Str(const Json& v);
    int Layer(const Json& v);
    void Id(const Json& v, Object* o);
    void ForgetIdsSince(size_t mark);
    void Remove(const std::vector<Object*>& owners);

    std::unordered_map<std::string, Object*> ids_;
    std::vector<std::string> idLog_;  // ids in the order given, so a skipped entry can take its own back
    std::vector<GameObject*> roots_;
};

}  // namespace rq
