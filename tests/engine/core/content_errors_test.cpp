// Broken content is skipped, said and counted: an object entry that cannot be built is left out with
// one content error naming file, object path and field, and everything around it still loads.
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/core/ContentBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

// One row of the case table. The broken JSON goes between two good entries, Expected joins field
// and says into the error it must cause, and name becomes part of the test's name.
struct BrokenEntry {
    const char* name;
    const char* json;   // the entry between two good ones
    const char* field;  // path below the entry ("" for the entry itself)
    const char* says;   // a piece of the message
};

// Joins the names with commas in list order, so one string comparison checks both which objects
// were built and their order.
std::string Names(const std::vector<rq::GameObject*>& objects) {
    std::string s;
    for (auto* g : objects) s += (s.empty() ? "" : ",") + g->name();
    return s;
}

// Direct children alone; a leaf gives an empty vector, which the depth and cycle tests use to find
// the end of a branch.
std::vector<rq::GameObject*> Children(rq::GameObject* g) {
    std::vector<rq::GameObject*> out;
    for (rq::Transform* c : g->transform()->children()) out.push_back(c->gameObject());
    return out;
}

class BrokenEntries : public Fx::ContentFixture, public ::testing::WithParamInterface<BrokenEntry> {
protected:
    // With entryPath "objects[1]", the field "name" gives "Bad/case.json: objects[1].name: " and
    // then the message. An empty field leaves the entry's path as it is, and a field that starts
    // with an index is joined without a dot.
    static std::string Expected(const std::string& entryPath, const BrokenEntry& c) {
        std::string field = c.field;
        std::string path = entryPath + (field.empty() ? "" : (field[0] == '[' ? "" : ".") + field);
        return "Bad/case.json: " + path + ": " + c.says;
    }
    // Puts the broken entry at index 1, the index both expected paths carry. The first entry also
    // gives the cases something to refer to: the ids "before" and "beforeLinker", used by the
    // reference, event and duplicate id rows.
    static rq::Json Around(const BrokenEntry& c) {
        return rq::Json::array({rq::Json::parse(R"({"name": "Before", "id": "before",
                                    "components": [{"type": "Fx.Linker", "id": "beforeLinker"}]})"),
                                rq::Json::parse(c.json), rq::Json::parse(R"({"name": "After"})")});
    }
};

// Feeds the same three entries first as a scene's objects, then as the children of a detached
// tree. Both must keep the neighbours in order and give the same message, with just the prefix
// changed from objects[1] to children[1].
TEST_P(BrokenEntries, AreSkippedInScenesAndTemplatesAlike) {
    const BrokenEntry& c = GetParam();
    rq::Json scene = {{"objects", Around(c)}};
    std::vector<rq::GameObject*> roots = rq::ContentLoader::BuildScene(scene, "Bad/case.json", nullptr);
    EXPECT_EQ(Names(roots), "Before,After");
    ExpectErrors({Expected("objects[1]", c)});

    // Without this the scene's error would still be in the list when the tree's is checked.
    errors.clear();
    rq::Failures::Reset();
    rq::Json tree = {{"name", "Root"}, {"children", Around(c)}};
    rq::GameObject* root = rq::ContentLoader::BuildDetached(tree, "Bad/case.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Names(Children(root)), "Before,After");
    ExpectErrors({Expected("children[1]", c)});
    rq::ContentLoader::FreeDetached(root);
}

// The target exists and SetValue is a method of it, so the argument is the one thing wrong:
// SetValue takes an int, and 1e300 is far outside its range.
const char* kEvent = R"({"components": [{"type": "Fx.Numbers", "_events": [
    {"target": "#beforeLinker", "component": "Fx.Linker", "method": "SetValue", "arg": 1e300}]}]})";

// Many values sit just past a limit or where a plain conversion would hide them. 2147483648 is one
// more than the largest int; 300 cut to the uint8_t under Kind would be 44; 4294967296 is 2^32 and
// would wrap to layer 0; 1e39 fits a double but not a float, which ends near 3.4e38. Each row
// names a single message, so a new row should break one thing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenEntries,
    ::testing::Values(
        // what the entry is made of
        BrokenEntry{"not an object", "5", "", "expected an object entry, got 5"},
        BrokenEntry{"unknown key", R"({"nmae": "x"})", "nmae", "unknown key \"nmae\""},
        BrokenEntry{"name not a string", R"({"name": 5})", "name", "expected a string, got 5"},
        BrokenEntry{"active not a boolean", R"({"active": 1})", "active", "expected a boolean, got 1"},
        BrokenEntry{"components not an array", R"({"components": {}})", "components", "expected an array of components"},
        BrokenEntry{"component not an object", R"({"components": [7]})", "components[0]", "expected a component object"},
        BrokenEntry{"children not an array", R"({"children": "x"})", "children", "expected an array of objects"},
        BrokenEntry{"unknown type", R"({"components": [{"type": "Fx.Nope"}]})", "components[0].type",
                    "unknown type \"Fx.Nope\""},
        BrokenEntry{"unknown field", R"({"components": [{"type": "Fx.Linker", "_valeu": 1}]})",
                    "components[0]._valeu", "unknown field \"_valeu\""},
        BrokenEntry{"wrong kind", R"({"components": [{"type": "Fx.Linker", "_value": "three"}]})",
                    "components[0]._value", "expected an integer, got a string"},
        BrokenEntry{"duplicate id", R"({"id": "before"})", "id", "duplicate id \"before\""},
        // numbers out of range
        BrokenEntry{"int beyond int", R"({"components": [{"type": "Fx.Linker", "_value": 2147483648}]})",
                    "components[0]._value", "expected an integer in -2147483648..2147483647, got 2147483648"},
        BrokenEntry{"int not whole", R"({"components": [{"type": "Fx.Linker", "_value": 2.5}]})",
                    "components[0]._value", "expected an integer in -2147483648..2147483647, got 2.5"},
        BrokenEntry{"unsigned negative", R"({"components": [{"type": "Fx.Numbers", "_mask": -1}]})",
                    "components[0]._mask", "expected an integer in 0..4294967295, got -1"},
        BrokenEntry{"enum number beyond its type", R"({"components": [{"type": "Fx.Numbers", "_kind": 300}]})",
                    "components[0]._kind", "expected an integer in 0..255, got 300"},
        BrokenEntry{"layer that wraps to 0", R"({"layer": 4294967296})", "layer", "expected a layer 0..31, got 4294967296"},
        BrokenEntry{"unknown layer", R"({"layer": "Nope"})", "layer", "unknown layer \"Nope\""},
        BrokenEntry{"float beyond float", R"({"components": [{"type": "Fx.Numbers", "_speed": 1e39}]})",
                    "components[0]._speed", "expected a finite number"},
        BrokenEntry{"huge position", R"({"position": [1e30, 0, 0]})", "position[0]",
                    "expected a finite number between -1e+06 and 1e+06, got 1e+30"},
        BrokenEntry{"huge rotation", R"({"rotation": {"z": 1e9}})", "rotation.z",
                    "expected a finite number between -1e+06 and 1e+06, got 1000000000.0"},
        BrokenEntry{"scale of the wrong kind", R"({"scale": [1, "a", 1]})", "scale[1]", "expected a number, got a string"},
        BrokenEntry{"vector field out of bounds", R"({"components": [{"type": "Fx.Numbers", "_offset": [0, -2e6]}]})",
                    "components[0]._offset[1]", "expected a finite number between -1e+06 and 1e+06, got -2000000.0"},
        BrokenEntry{"rect field out of bounds",
                    R"({"components": [{"type": "Fx.Numbers", "_area": {"x": 0, "y": 0, "width": 1e7, "height": 1}}]})",
                    "components[0]._area.width", "expected a finite number between -1e+06 and 1e+06, got 10000000.0"},
        // references, resolved once the whole file is built
        BrokenEntry{"dangling reference", R"({"components": [{"type": "Fx.Linker", "_other": "#ghost"}]})",
                    "components[0]._other", "dangling reference \"#ghost\""},
        BrokenEntry{"not a reference", R"({"components": [{"type": "Fx.Linker", "_other": 5}]})", "components[0]._other",
                    "expected a reference"},
        BrokenEntry{"reference to a missing template", R"({"components": [{"type": "Fx.Linker", "_otherObject": "@Nowhere"}]})",
                    "components[0]._otherObject", "Templates/Nowhere.json: file not found"},
        // an entry that fails after it queued a reference into itself
        BrokenEntry{"fails after a reference", R"({"components": [{"type": "Fx.Linker", "_other": "#before"}], "nmae": 1})",
                    "nmae", "unknown key"},
        // event lists
        BrokenEntry{"event int argument out of range", kEvent, "components[0]._events[0].arg",
                    "expected an integer argument in -2147483648..2147483647, got 1e+300"},
        BrokenEntry{"event float argument out of range", R"({"components": [{"type": "Fx.Numbers", "id": "n", "_events": [
                        {"target": "#n", "method": "SetScale", "component": "Fx.Numbers", "arg": 1e300}]}]})",
                    "components[0]._events[0].arg", "expected a finite number argument, got 1e+300"},
        BrokenEntry{"event with an unknown method", R"({"components": [{"type": "Fx.Numbers", "_events": [
                        {"target": "#beforeLinker", "component": "Fx.Linker", "method": "Nope"}]}]})",
                    "components[0]._events[0]", "\"Nope\" is not a method of Fx.Linker"},
        BrokenEntry{"event entry without a method", R"({"components": [{"type": "Fx.Numbers", "_events": [{"target": "#before"}]}]})",
                    "components[0]._events[0]", "expected {\"target\""},
        BrokenEntry{"event component not a name", R"({"components": [{"type": "Fx.Numbers", "_events": [
                        {"target": "#before", "method": "SetActive", "component": 3}]}]})",
                    "components[0]._events[0].component", "expected a component type name, got 3"},
        // includes
        BrokenEntry{"template not a name", R"({"template": 5})", "template", "expected a template name, got 5"},
        BrokenEntry{"missing template", R"({"template": "Nowhere"})", "template", "Templates/Nowhere.json: file not found"},
        BrokenEntry{"template with an out-of-range number", R"({"template": "Overflow"})", "template",
                    "Templates/Overflow.json: malformed JSON: line 2, byte 42: number overflow parsing '1e400'"},
        BrokenEntry{"override of a missing child", R"({"template": "Coin", "override": {"Nope:Fx.Linker": {"_value": 1}}})",
                    "override.Nope:Fx.Linker", "no child \"Nope\""},
        BrokenEntry{"override with a bad value", R"({"template": "Coin", "override": {"Fx.Linker": {"_value": 1e10}}})",
                    "override.Fx.Linker._value", "expected an integer in"}),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores here, so "int beyond int" becomes
        // "int_beyond_int". Names must still differ after this, as duplicates are refused.
        std::string n = info.param.name;
        // The cast matters: a plain char may be negative, which isalnum does not accept.
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

using ContentErrors = Fx::ContentFixture;

// Covers both stages of failure: Gone fails while its entry is read, Dead and Orphan when
// references are resolved. Of the four entries one is left.
TEST_F(ContentErrors, ReferencesIntoSkippedEntriesReadAsMissing) {
    // "gone" fails while it builds (its id must not outlive it); "dead" fails on its own reference
    // after "late" already resolved one to it.
    rq::Json scene = rq::Json::parse(R"({"objects": [
        {"name": "Gone", "components": [{"type": "Fx.Linker", "id": "gone"}], "nmae": "typo"},
        {"name": "Dead", "components": [{"type": "Fx.Linker", "id": "dead", "_other": "#ghost"}]},
        {"name": "Late", "components": [{"type": "Fx.Linker", "_other": "#dead"}]},
        {"name": "Orphan", "components": [{"type": "Fx.Linker", "_other": "#gone"}]}]})");
    std::vector<rq::GameObject*> roots = rq::ContentLoader::BuildScene(scene, "Refs.json", nullptr);
    EXPECT_EQ(Names(roots), "Late");
    // There is no error for objects[2]: Late's reference found its target when it was resolved, so
    // Late stays though Dead is dropped. Orphan is reported because the id "gone" went with its
    // entry.
    ExpectErrors({"Refs.json: objects[0].nmae: unknown key", "Refs.json: objects[1].components[0]._other: dangling reference",
                  "Refs.json: objects[3].components[0]._other: dangling reference \"#gone\""});
    // The handle had been set, but Dead's component went with its object, so it reads as null
    // instead of pointing at freed memory.
    EXPECT_EQ(roots[0]->GetComponent<Fx::Linker>()->_other, nullptr);
}

// A nested entry can be left out of its parent's list, but a root has nothing to be left out of,
// so its failure is thrown. One root fails on a key, the other on a reference.
TEST_F(ContentErrors, TheRootOfATemplateOrDetachedTreeIsAnErrorToTheCaller) {
    for (const char* json : {R"({"nmae": 1})", R"({"components": [{"type": "Fx.Linker", "_other": "#ghost"}]})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(rq::ContentLoader::BuildDetached(rq::Json::parse(json), "Root.json"), rq::ContentError);
    }
    EXPECT_TRUE(errors.empty());  // the caller decides whether and how to report
}

TEST_F(ContentErrors, ObjectTreesStopAtTheDepthLimit) {
    constexpr int kLimit = rq::ContentBuilder::kMaxObjectDepth;
    rq::Json deep = {{"name", "Leaf"}};
    // Each pass wraps the tree so far in one more parent. With a limit of 32 that is 40 wraps
    // around the leaf, 41 levels in all.
    for (int i = 0; i < kLimit + 8; ++i) deep = {{"name", "Level"}, {"children", rq::Json::array({deep})}};
    rq::GameObject* root = rq::ContentLoader::BuildDetached(deep, "Deep.json");
    int levels = 0;
    // Follows the first child down and counts the objects, root included, until one has no
    // children. With a limit of 32 it counts 31.
    for (rq::GameObject* g = root; g; g = Children(g).empty() ? nullptr : Children(g)[0]) ++levels;
    EXPECT_EQ(levels, kLimit - 1);  // the object at the limit has children, so it is the one left out
    ExpectErrors({"children: objects nest more than 32 levels deep"});
    rq::ContentLoader::FreeDetached(root);
}

TEST_F(ContentErrors, IncludedTemplatesCountTowardsTheDepth) {
    std::string tall = R"({"name": "T0"})";
    // The last pass makes T19 the root, so the file holds T19 down to T0, 20 levels. Depth goes on
    // counting through an include, so these add to the levels above it.
    for (int i = 1; i < 20; ++i) tall = R"({"name": "T)" + std::to_string(i) + R"(", "children": [)" + tall + "]}";
    Write("Templates/Tall.json", tall);
    // Tall is 20 levels: fine at the top of a tree, too deep below 20 more.
    rq::Json shallow = {{"children", {{{"template", "Tall"}}}}};
    // One level plus Tall's 20 makes 21, under the limit of 32.
    rq::GameObject* ok = rq::ContentLoader::BuildDetached(shallow, "Shallow.json");
    ASSERT_EQ(Children(ok).size(), 1u);
    rq::ContentLoader::FreeDetached(ok);
    rq::Json deep = {{"template", "Tall"}};
    // 20 parents above Tall's 20 levels make 40, so the include no longer fits, though Tall itself
    // loaded well before.
    for (int i = 0; i < 20; ++i) deep = {{"children", rq::Json::array({deep})}};
    rq::GameObject* root = rq::ContentLoader::BuildDetached(deep, "Nested.json");
    ExpectErrors({"the included template nests objects more than 32 levels deep"});
    rq::ContentLoader::FreeDetached(root);
}

// The include that would close the circle is left out and the rest is kept. Loop ends with no
// child; CycleA keeps its CycleB child, which has none, as its include of CycleA is the one
// dropped.
TEST_F(ContentErrors, IncludeCyclesAreReportedOnce) {
    // A template including itself, directly or through another, loses that include and says why.
    rq::GameObject* loop = rq::ContentLoader::LoadTemplate("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(Children(loop).empty());
    rq::GameObject* a = rq::ContentLoader::LoadTemplate("CycleA");
    ASSERT_EQ(Children(a).size(), 1u);
    EXPECT_TRUE(Children(Children(a)[0]).empty());
    ExpectErrors({"Templates/Loop.json: children[0].template: Templates/Loop.json: the template includes itself (Loop > Loop)",
                  "Templates/CycleB.json: children[0].template: Templates/CycleA.json: the template includes itself "
                  "(CycleA > CycleB > CycleA)"});
    // Cached: asking again neither rebuilds nor reports again.
    EXPECT_EQ(rq::ContentLoader::LoadTemplate("Loop"), loop);
    EXPECT_EQ(errors.size(), 2u);
}

// Here the circle goes through a component's reference, not a child's include. The component
// belongs to the root, so no smaller part can be left out.
TEST_F(ContentErrors, ATemplateReferringToItselfFailsAsAWhole) {
    EXPECT_THROW(rq::ContentLoader::LoadTemplate("SelfRef"), rq::ContentError);
    // The throw leaves reporting to the caller. An empty list here also shows that the error
    // expected below comes from TryLoadTemplate.
    EXPECT_TRUE(errors.empty());
    // TryLoadTemplate drops the error, so it reports it.
    EXPECT_EQ(rq::ContentLoader::TryLoadTemplate("SelfRef"), nullptr);
    ExpectErrors({"Templates/SelfRef.json: components[0]._otherObject: Templates/SelfRef.json: the template includes itself"});
}

// No template repeats, so this is not a cycle; the separate limit on nested includes stops it. The
// root still loads.
TEST_F(ContentErrors, LongIncludeChainsStop) {
    // Chain0 to Chain23 each include the next and Chain24 ends the chain, so 24 includes would be
    // needed where 16 are allowed.
    constexpr int kLinks = 24;
    for (int i = 0; i < kLinks; ++i)
        Write("Templates/Chain" + std::to_string(i) + ".json",
              R"({"name": "C)" + std::to_string(i) + R"(", "children": [{"template": "Chain)" + std::to_string(i + 1) + R"("}]})");
    Write("Templates/Chain" + std::to_string(kLinks) + ".json", R"({"name": "End"})");
    rq::GameObject* root = rq::ContentLoader::LoadTemplate("Chain0");
    ASSERT_NE(root, nullptr);
    ExpectErrors({"templates include each other more than 16 deep"});
}

// Reads each file twice: ParseFile throws the message, ReadDocument hands it back in its error
// field. Both must contain the same text.
TEST_F(ContentErrors, WholeFilesThatCannotBeReadSayWhy) {
    // The brackets are closed again below, so the JSON is well formed and its nesting is the one
    // reason to refuse it.
    std::string deep(10000, '[');
    Write("Templates/Deep.json", deep + std::string(10000, ']'));
    // The object is 16 bytes and the padding 8 << 20 = 8388608, which gives the 8388624 in the
    // message. Spaces after the value are legal JSON, so the size alone is wrong.
    Write("Templates/Huge.json", R"({"name": "Huge"})" + std::string((8u << 20), ' '));
    struct Row {
        const char* file;
        const char* says;
    } rows[] = {
        {"Templates/Overflow.json", "Templates/Overflow.json: malformed JSON: line 2, byte 42: number overflow parsing '1e400'"},
        {"Templates/Deep.json", "Templates/Deep.json: malformed JSON: nesting deeper than 64 levels"},
        {"Templates/Huge.json", "Templates/Huge.json: the file is 8388624 bytes, more than the 8388608 a content file may have"},
        {"Bad/Malformed.json", "Bad/Malformed.json: malformed JSON: parse error at line 2"},
        {"Templates/Absent.json", "Templates/Absent.json: file not found"},
        {"Templates/../Bad/Malformed.json", "file not found"},  // content paths stay inside the roots
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        try {
            (void)rq::ContentLoader::ParseFile(r.file);
            // Reached when ParseFile did not throw; without it such a file would pass this half
            // unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const rq::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(r.says), std::string::npos) << e.what();
        }
        rq::ParsedJson doc = rq::ContentLoader::ReadDocument(rq::Assets::Resolve(r.file), r.file);
        EXPECT_NE(doc.error.find(r.says), std::string::npos) << doc.error;
    }
    // The loop's calls threw or returned their messages; this one reports, which accounts for the
    // single error.
    EXPECT_EQ(rq::ContentLoader::TryLoadTemplate("Deep"), nullptr);
    ExpectErrors({"nesting deeper than 64 levels"});
}

// An object entry is dropped whole, but an asset is filled field by field: good fields load and
// bad ones stay as they were. 2147483648 is one past int and 1e39 is past float, so _lives stays 3
// and _speed 1.
TEST_F(ContentErrors, AssetFieldsThatFailKeepTheirDefaults) {
    Write("Settings/Broken.json", R"({"_lives": 2147483648, "_speed": 1e39, "_title": "Big", "_levels": [1, "x", 3],
        "_nope": 1})");
    auto* s = rq::ContentLoader::Load<Fx::Settings>("Settings/Broken");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->_lives, 3);
    EXPECT_EQ(s->_speed, 1.0f);
    EXPECT_EQ(s->_title, "Big");
    EXPECT_EQ(s->_levels, (std::vector<int>{1, 2}));  // not the half-read list
    // Listed by key name, _levels before _lives, and not in the order the file writes them.
    ExpectErrors({"Settings/Broken.json: _levels[1]: expected an integer, got a string",
                  "Settings/Broken.json: _lives: expected an integer in", "Settings/Broken.json: _nope: unknown field",
                  "Settings/Broken.json: _speed: expected a finite number"});
    // Loaded once, reported once.
    EXPECT_EQ(rq::ContentLoader::Load<Fx::Settings>("Settings/Broken"), s);
    EXPECT_EQ(errors.size(), 4u);
}

// An absent file gives null, but a file that is there and holds the wrong thing throws: a list
// instead of an object, or a $type that names a component.
TEST_F(ContentErrors, AssetsThatAreNotAssetsThrow) {
    Write("Settings/List.json", "[1, 2]");
    Write("Settings/Other.json", R"({"$type": "Fx.Linker"})");
    EXPECT_THROW(rq::ContentLoader::Load<Fx::Settings>("Settings/List"), rq::ContentError);
    EXPECT_THROW(rq::ContentLoader::Load<Fx::Settings>("Settings/Other"), rq::ContentError);
    EXPECT_EQ(rq::ContentLoader::Load<Fx::Settings>("Settings/Absent"), nullptr);
}

// Layer names are a shared table, so the test saves all 32 first and puts them back at the end.
// Otherwise later tests would see the names left by the last row.
TEST_F(ContentErrors, BrokenLayerFilesAreReported) {
    std::vector<std::string> saved;
    for (int i = 0; i < 32; ++i) saved.push_back(rq::Layers::LayerToName(i));
    std::string many = R"({"layers": [)";
    // Makes "L0" to "L32", 33 names, one more than there are layers.
    for (int i = 0; i < 33; ++i) many += (i ? ",\"L" : "\"L") + std::to_string(i) + "\"";
    many += "]}";
    struct Row {
        const char* name;
        std::string json;
        std::vector<std::string> says;
        const char* probe;  // a name and the layer it should have afterwards (-1: the old names stay)
        int layer;
    } rows[] = {
        {"not JSON", "{\"layers\": [", {"Layers.json: malformed JSON"}, "Water", -1},
        {"not an object", "[1, 2]", {"Layers.json: (root): expected an object with \"layers\""}, "Water", -1},
        {"layers not a list", R"({"layers": 5})", {"Layers.json: layers: expected an array of layer names, got 5"}, "Water", -1},
        {"bad names", R"({"layers": ["Default", 5, "Water", "Water"]})",
         {"Layers.json: layers[1]: expected a layer name, got 5", "Layers.json: layers[3]: layer name \"Water\" is used twice"},
         "Water", 2},
        {"too many", many, {"Layers.json: layers: there are 32 layers, the file names 33"}, "L31", 31},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Each row starts from the same two names and no errors, so it cannot see what the row
        // before left.
        rq::Layers::SetNames({"Default", "Old"});
        errors.clear();
        rq::Failures::Reset();
        Write("Layers.json", r.json);
        // A layer of 0 or more also means that the load succeeds. Bad names do not refuse a file:
        // in "bad names" the 5 is skipped but keeps its place, so Water is found at 2, and its
        // repeat at 3 changes nothing.
        EXPECT_EQ(rq::Layers::LoadFile("Layers.json"), r.layer >= 0);
        ExpectErrors(r.says);
        EXPECT_EQ(rq::Layers::NameToLayer(r.probe), r.layer);
        // A refused file must leave the old table as it was, with Old still at index 1.
        if (r.layer < 0) {
            EXPECT_EQ(rq::Layers::NameToLayer("Old"), 1);
        }
    }
    rq::Layers::SetNames(saved);
}

// A scene's place in the list is its build index, so a bad name keeps its slot: the count is 3,
// and Second stays at 2 instead of moving to 1.
TEST_F(ContentErrors, BrokenBuildSettingsAreReportedAndKeepTheirIndices) {
    Write("Scenes/BuildSettings.json", R"({"scenes": ["First", 5, "Second"]})");
    rq::Assets::SetRoots({scratch.string(), RQ_TEST_FIXTURES});  // ours first
    rq::SceneManager::Get().ReadBuildSettings();
    EXPECT_EQ(rq::SceneManager::Get().sceneCountInBuildSettings(), 3);
    ExpectErrors({"Scenes/BuildSettings.json: scenes[1]: expected a scene name, got 5"});

    errors.clear();
    rq::Failures::Reset();
    Write("Scenes/BuildSettings.json", R"({"scenes": "First"})");
    rq::SceneManager::Get().ReadBuildSettings();
    // The 3 scenes read before do not stay: a file without a usable list leaves none.
    EXPECT_EQ(rq::SceneManager::Get().sceneCountInBuildSettings(), 0);
    ExpectErrors({"Scenes/BuildSettings.json: (root): expected {\"scenes\": [names]}"});
}

// An unknown key at the top of a scene is reported but costs nothing else, while in an entry it
// would drop the entry. "$note" gives no error. The second entry goes because 1e30 is past the
// position bound of 1e+06.
TEST_F(ContentErrors, ScenesSkipBrokenEntriesAndUnknownKeys) {
    rq::Json doc = rq::Json::parse(R"({"objcts": [], "$note": "fine", "objects": [{"name": "A"}, {"position": [1e30, 0]}]})");
    std::vector<rq::GameObject*> roots = rq::ContentLoader::BuildScene(doc, "S.json", nullptr);
    EXPECT_EQ(Names(roots), "A");
    ExpectErrors({"S.json: objcts: unknown key", "S.json: objects[1].position[0]"});
    // A document that is no scene at all is the caller's error.
    EXPECT_THROW(rq::ContentLoader::BuildScene(rq::Json::array(), "S.json", nullptr), rq::ContentError);
    // With "objects" not a list there are no entries to skip one by one, so the whole document is
    // refused.
    EXPECT_THROW(rq::ContentLoader::BuildScene(rq::Json::parse(R"({"objects": 5})"), "S.json", nullptr), rq::ContentError);
}

}  // namespace
