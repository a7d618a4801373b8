// A headless engine with the real physics world; helpers to build small scenes in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

// Gives a test its own engine and physics world, and moves time on only when asked. SetUp sets the
// asset roots before it builds the engine and installs physics on it. The helpers then place
// objects in the scene, and Steps runs the frames that let them fall, touch and settle.
class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::Assets::SetRoots({RQ_SOURCE_ASSETS});
        engine = std::make_unique<rq::Engine>();
        world = &rq::Physics2D::Install(*engine);
    }
    void TearDown() override {
        // The engine goes first, so whatever it tears down still runs with physics installed.
        engine.reset();
        rq::Physics2D::Uninstall();
    }
    void Steps(int n) {
        // A frame lasts 1/60 s, so Steps(60) is one second of play.
        for (int i = 0; i < n; ++i) engine->RunFrame(1.0f / 60.0f);
    }
    static int Layer(const char* name) { return rq::Layers::NameToLayer(name); }
    // No body is added, so the box stays put as scenery. Centre (0, -0.5) with size (10, 1) puts
    // its top at y = 0.
    rq::GameObject* StaticBox(rq::Vector2 center, rq::Vector2 size, const char* layer = "Ground") {
        auto* g = rq::GameObject::Create("box");
        g->SetLayer(Layer(layer));
        g->transform()->SetPosition(center);
        g->AddComponent<rq::BoxCollider2D>()->SetSize(size);
        return g;
    }
    rq::Rigidbody2D* Body(rq::GameObject* g, rq::RigidbodyType2D type = rq::RigidbodyType2D::Dynamic) {
        auto* rb = g->AddComponent<rq::Rigidbody2D>();
        rb->SetBodyType(type);
        return rb;
    }
    rq::GameObject* Ball(rq::Vector2 at, float radius = 0.31f, const char* layer = "Player") {
        auto* g = rq::GameObject::Create("ball");
        g->SetLayer(Layer(layer));
        g->transform()->SetPosition(at);
        Body(g);
        g->AddComponent<rq::CircleCollider2D>()->SetRadius(radius);
        return g;
    }

    std::unique_ptr<rq::Engine> engine;
    rq::PhysicsWorld* world = nullptr;
};
