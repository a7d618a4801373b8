// A template named in a catalogue ("@Level/FinishSkin", or the bare name), built on first use.
// Catalogues hold names rather than built trees so that reading one value of a catalogue never
// builds every template it lists, and a program that does not link the modules those templates
// use can still read the catalogue's other values.
#pragma once

#include <string>

#include "engine/core/Content.h"
#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"

namespace Game {

class TemplateRef {
public:
    TemplateRef() = default;
    TemplateRef(std::string name) : name_(std::move(name)) {}  // NOLINT

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] bool empty() const { return name_.empty(); }
    // Null when no template is named; a named template that fails to load throws rq::ContentError.
    [[nodiscard]] rq::GameObject* get() const {
        return name_.empty() ? nullptr : rq::ContentLoader::LoadTemplate(name_);
    }
    // Like get(), but a template that fails to load is logged as a content error ("<where>: <why>")
    // and reads as none, as an unset entry would: what asked for it goes on without it.
    [[nodiscard]] rq::GameObject* TryGet(const std::string& where) const {
        try {
            return get();
        } catch (const rq::ContentError& e) {
            rq::Log::ContentError(where + ": " + e.what());
            return nullptr;
        }
    }

private:
    std::string name_;
};

}  // namespace Game

template <>
struct rq::FieldTraits<Game::TemplateRef> {
    static void Read(const Json& j, Game::TemplateRef& v, LoadContext& c) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!detail::CheckKind(c, j.is_string(), "a template name", j)) return;
        std::string s = j.get<std::string>();
        v = Game::TemplateRef(!s.empty() && s[0] == '@' ? s.substr(1) : s);
    }
    static void Write(const Game::TemplateRef& v, Json& j, SaveContext&) {
        j = v.empty() ? Json(nullptr) : Json("@" + v.name());
    }
    static void Copy(Game::TemplateRef& d, const Game::TemplateRef& s, CopyContext&) { d = s; }
};
