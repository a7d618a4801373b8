#include "engine/core/EventList.h"

#include "engine/core/Component.h"
#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace rq {

RQ_REGISTER_TYPE(rq::GameObject, void)
RQ_REGISTER_TYPE(rq::Component, void)
RQ_REGISTER_TYPE(rq::Asset, void)

void GameObject::Reflect(TypeBuilder<GameObject>& t) { t.Method("SetActive", &GameObject::SetActive); }

void EventList::Invoke() const {
    for (const auto& e : entries_) {
        Object* o = e.target.get();
        if (!o || !e.method) continue;  // the target is gone: nothing to call
        const TypeInfo* dyn = TypeRegistry::Get().DynamicOf(o);
        if (!dyn) continue;
        void* self = dyn->CastTo(dyn->fromObject ? dyn->fromObject(o) : nullptr, e.owner);
        if (self) e.method->invoke(self, e.argument);
    }
}

void FieldTraits<EventList>::Read(const Json& j, EventList& v, LoadContext& c) {
    if (!detail::CheckKind(c, j.is_array(), "an array of event entries", j)) return;
    auto& entries = v.mutableEntries();
    entries.clear();
    entries.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(c, "[" + std::to_string(i) + "]");
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["method"].is_string())
            c.Fail("expected {\"target\": \"#id\", \"method\": \"Name\", \"arg\": value}");
        std::string compName = e.contains("component") && e["component"].is_string() ? e["component"].get<std::string>() : "";
        std::string method = e["method"].get<std::string>();
        Json target = e["target"];
        Json arg = e.contains("arg") ? e["arg"] : Json();
        EventEntry* entry = &entries[i];
        LoadContext* ctx = &c;
        auto path = c.path;
        c.fixups.push_back([entry, ctx, path, compName, method, target, arg]() {
            auto saved = ctx->path;
            ctx->path = path;
            const TypeInfo* wanted = compName.empty() ? nullptr : TypeRegistry::Get().Find(compName);
            if (!compName.empty() && !wanted) ctx->Fail("unknown type \"" + compName + "\"");
            bool ok = false;
            Object* o = detail::ReadReference(target, wanted, wanted == nullptr, *ctx, ok);
            if (ok && o) {
                const TypeInfo* dyn = TypeRegistry::Get().DynamicOf(o);
                const TypeInfo* owner = nullptr;
                const MethodInfo* m = dyn ? dyn->FindMethod(method, &owner) : nullptr;
                if (!m) ctx->Fail("\"" + method + "\" is not a method of " + (dyn ? dyn->name : "the target"));
                entry->target = Ref<Object>(o);
                entry->method = m;
                entry->owner = owner;
                entry->argument = arg;
            }
            ctx->path = saved;
        });
    }
}

void FieldTraits<EventList>::Copy(EventList& d, const EventList& s, CopyContext& c) {
    d.mutableEntries() = s.entries();
    for (auto& e : d.mutableEntries()) e.target = Ref<Object>(c.Map(e.target.get()));
}

}  // namespace rq
