// What a module brings to the running game — its reflected types, its plugins and its start-up
// hooks — is registered by explicit calls, not by static initialisers: those run only when the
// linker keeps their object file, which a static link (a phone build) does not promise, and in an
// order nobody chose.
//
// The macros (RQ_COMPONENT, RQ_RECORD, RQ_PLUGIN, RQ_STARTUP), written at global namespace scope
// of a module's .cpp, each define one registration function. The build (cmake/Registration.cmake)
// scans the module's sources for them and generates the module's `rq_register_<layer>_<module>()`,
// which registers the modules it depends on first and then its own entries, in file order, once.
// Every executable gets a generated `rq::RegisterModules()` over the modules it links; it calls it
// first thing in main(), before an engine exists.
#pragma once

namespace rq {

// Defined per executable by the build: registers every linked module, dependencies first.
void RegisterModules();

namespace detail {
// Specialised by RQ_REGISTER_TYPE for each registered type; never defined in general, so a type
// named in a generated list without its macro is a link error rather than a silent gap.
template <class T>
void RegisterType();
}  // namespace detail

}  // namespace rq
