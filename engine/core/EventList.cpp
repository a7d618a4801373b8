/*
 * Binds authored event entries to registered methods and later calls them. Reading has two stages:
 * the JSON shape is checked at once, while targets and methods are looked up in fixups, because a
 * target may come later in the content than the list that names it. An entry that could not be
 * bound keeps a null target, and Invoke passes over it. Copying a list redirects its targets into
 * the copied tree.
 */
#include "engine/core/EventList.h"

#include "engine/core/Component.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rq {

void GameObject::Reflect(TypeBuilder<GameObject>& t) { t.Method("SetActive", &GameObject::SetActive); }

void EventList::Invoke() const {
    for (const auto& e : entries_) {
        Object* o = e.target.get();
        if (!o || !e.method) continue;  // the target is gone: nothing to call
        const TypeInfo* dyn = TypeRegistry::Get().DynamicOf(o);
        if (!dyn) continue;
        // The invoker takes an untyped pointer, so the target is first cast to the type that
        // declares the method, whose address may differ from the Object's.
        void* self = dyn->CastTo(dyn->fromObject ? dyn->fromObject(o) : nullptr, e.owner);
        if (self) e.method->invoke(self, e.argument);
    }
}

namespace {

// Why `arg` does not suit a method taking `kind`, or empty when it does. A missing argument reads as
// the kind's zero.
std::string ArgumentProblem(MethodInfo::Arg kind, const Json& arg) {
    if (arg.is_null()) return {};
    switch (kind) {
        case MethodInfo::Arg::None: return {};
        case MethodInfo::Arg::Bool:
            return arg.is_boolean() ? std::string() : "expected a boolean argument, got " + detail::Describe(arg);
        case MethodInfo::Arg::Int: {
            int v = 0;
            // Whole floating-point numbers count as integers: 2.0 suits an int, while 2.5 and
            // 2147483648 do not.
            if (detail::ToInteger(arg, v)) return {};
            return "expected an integer argument in " + std::to_string(std::numeric_limits<int>::min()) + ".." +
                   std::to_string(std::numeric_limits<int>::max()) + ", got " + detail::Describe(arg);
        }
        case MethodInfo::Arg::Float: {
            float v = 0;
            if (detail::ToFloat(arg, v)) return {};
            return "expected a finite number argument, got " + detail::Describe(arg);
        }
        case MethodInfo::Arg::String:
            return arg.is_string() ? std::string() : "expected a string argument, got " + detail::Describe(arg);
    }
    return {};
}

const Json* Member(const Json& e, const char* key) {
    auto it = e.find(key);
    return it == e.end() ? nullptr : &*it;
}

}  // namespace

void FieldTraits<EventList>::Read(const Json& j, EventList& v, LoadContext& c) {
    if (!detail::CheckKind(c, j.is_array(), "an array of event entries", j)) return;
    auto& entries = v.mutableEntries();
    entries.clear();
    // Sized once, before any fixup is added: each fixup holds a pointer to its element, so the
    // list must not be resized or destroyed until they have run. In lenient mode a malformed entry
    // keeps its empty slot, so size() still counts it.
    entries.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(c, "[" + std::to_string(i) + "]");
        const Json& e = j[i];
        const Json* target = e.is_object() ? Member(e, "target") : nullptr;
        const Json* method = e.is_object() ? Member(e, "method") : nullptr;
        if (!target || !method || !method->is_string()) {
            c.Problem("expected {\"target\": \"#id\", \"method\": \"Name\", \"arg\": value}");
            continue;
        }
        std::string compName;
        if (const Json* comp = Member(e, "component")) {
            LoadContext::Scope sc(c, "component");
            if (!detail::CheckKind(c, comp->is_string(), "a component type name", *comp)) continue;
            compName = comp->get<std::string>();
        }
        const Json* argument = Member(e, "arg");
        // Copied so that the fixup does not depend on this JSON still existing. An absent argument
        // and an explicit null both end up null, which ArgumentProblem accepts for every kind.
        Json arg = argument ? *argument : Json();
        EventEntry* entry = &entries[i];
        LoadContext* ctx = &c;
        // The scope pops its "[i]" segment before the fixup runs, so the path is kept here and put
        // back then, letting messages name the right entry.
        auto path = c.path;
        c.AddFixup([entry, ctx, path, compName, name = method->get<std::string>(), target = *target, arg]() {
            auto saved = ctx->path;
            ctx->path = path;
            const TypeInfo* wanted = compName.empty() ? nullptr : TypeRegistry::Get().Find(compName);
            if (!compName.empty() && !wanted) ctx->Fail("unknown type \"" + compName + "\"");
            bool ok = false;
            Object* o = detail::ReadReference(target, wanted, wanted == nullptr, *ctx, ok);
            if (ok && o) {
                const TypeInfo* dyn = TypeRegistry::Get().DynamicOf(o);
                const TypeInfo* owner = nullptr;
                const MethodInfo* m = dyn ? dyn->FindMethod(name, &owner) : nullptr;
                if (!m) ctx->Fail("\"" + name + "\" is not a method of " + (dyn ? dyn->name : "the target"));
                // The method has to be found first, since it decides which kind of argument fits;
                // Fail throws, so m is not null here.
                if (std::string problem = ArgumentProblem(m->arg, arg); !problem.empty()) {
                    LoadContext::Scope sa(*ctx, "arg");
                    ctx->Problem(problem);
                } else {
                    // Set together once the checks have passed, so an entry is either fully bound
                    // or left empty.
                    entry->target = Ref<Object>(o);
                    entry->method = m;
                    entry->owner = owner;
                    entry->argument = arg;
                }
            }
            ctx->path = saved;
        });
    }
}

void FieldTraits<EventList>::Copy(EventList& d, const EventList& s, CopyContext& c) {
    d.mutableEntries() = s.entries();
    // The assignment above already copied methods, owners and arguments; without this step a
    // copied button would still act on the original's door.
    for (auto& e : d.mutableEntries()) e.target = Ref<Object>(c.Map(e.target.get()));
}

}  // namespace rq

RQ_REGISTER_TYPE(rq::GameObject, void)
RQ_REGISTER_TYPE(rq::Component, void)
RQ_REGISTER_TYPE(rq::Asset, void)
