// What a program contains is what its main() registered: no type, plugin or start-up hook may
// arrive through a static initialiser (which a static link would drop), and every type the
// shipped content names must be registered by the explicit calls alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Plugins.h"
#include "engine/core/Reflection.h"

namespace fs = std::filesystem;

namespace {

// Read while the program's own static objects are built: after every library's initialisers, before main().
const size_t g_typesBeforeMain = rq::TypeRegistry::Get().All().size();
const size_t g_pluginsBeforeMain = rq::Plugins::Names().size();

// Every "type" / "$type" value that names a registered type ("Game.ItemCoin", "rq.Image").
void CollectTypes(const rq::Json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (auto& [key, value] : j.items()) {
            if ((key == "type" || key == "$type") && value.is_string()) {
                const std::string name = value.get<std::string>();
                if (name.find('.') != std::string::npos) out.insert(name);
            }
            CollectTypes(value, out);
        }
    } else if (j.is_array()) {
        for (const rq::Json& v : j) CollectTypes(v, out);
    }
}

std::set<std::string> TypesNamedIn(const fs::path& root, int& files) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        rq::Json doc = rq::Json::parse(text.str(), nullptr, false, true);
        EXPECT_FALSE(doc.is_discarded()) << entry.path();
        CollectTypes(doc, names);
        ++files;
        // A configuration asset is stored under its type's name.
        if (entry.path().parent_path().filename() == "SingletonAssets") names.insert(entry.path().stem().string());
    }
    return names;
}

TEST(Registration, NothingRegistersBeforeMain) {
    EXPECT_EQ(g_typesBeforeMain, 0u);
    EXPECT_EQ(g_pluginsBeforeMain, 0u);
    // ...and main() did register: the engine's own types and the layers' plugins.
    EXPECT_NE(rq::TypeRegistry::Get().Find("rq.Rigidbody2D"), nullptr);
    EXPECT_FALSE(rq::Plugins::Names().empty());
}

TEST(Registration, EveryTypeTheContentNamesIsRegisteredByTheExplicitCalls) {
    int files = 0;
    std::set<std::string> names = TypesNamedIn(RQ_SOURCE_ASSETS, files);
    if (fs::is_directory(RQ_GENERATED_ASSETS)) names.merge(TypesNamedIn(RQ_GENERATED_ASSETS, files));
    ASSERT_GT(files, 20);
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        const rq::TypeInfo* type = rq::TypeRegistry::Get().Find(name);
        EXPECT_NE(type, nullptr) << name << " is named in the content but not registered";
        if (type && type->isComponent) {
            EXPECT_TRUE(type->create) << name << " cannot be built";
        }
    }
}

}  // namespace
