// The extension operations that return no list allocate nothing (measured by counting every
// operator new of this test binary while the operations run).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "framework/extensions/scene/ExtensionFamily.h"
#include "platform/render/MeshVisual.h"
#include "tests/platform/EngineFixture.h"

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

}  // namespace

// The whole replaceable set that pairs with malloc and free, so every allocation of this binary
// (the standard library's nothrow ones included) is made and released the same way. The
// aligned forms stay the library's own, which pair among themselves.
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

namespace X = ExtensionSceneObject;

struct Marker : Component {};

class NoAllocationTest : public EngineTest {};

TEST_F(NoAllocationTest, ExtensionOperationsAllocateNothing) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = SceneObject::Create("a", root->GetTransform());
    for (int i = 0; i < 3; ++i) SceneObject::Create("c", a->GetTransform());
    SceneObject* leaf = SceneObject::Create("leaf", a->GetTransform()->GetChild(1));
    leaf->Add<Marker>();
    leaf->Add<Rigidbody>();
    leaf->Add<MeshVisual>()->SharedMaterial(Material::Create("Standard"));
    Marker* marker = leaf->Get<Marker>();
    Ref<SceneObject> ref(leaf);
    const Color tint(0.5f, 0.5f, 0.5f, 1);

    auto run = [&] {
        X::TpY(leaf, 5);
        X::TpDxz(marker, 1, 2);
        X::TlsDx(ref, 1);
        X::Tle(leaf, 0, 90, 0);
        X::TeDy(leaf, 10);
        X::TfRot(leaf, Vector3::Up(), 15);
        X::TfTra(leaf, 0, 0, 1, Space::World);
        (void)X::Child(a, "1/0");
        (void)X::Child(a, {1, 0});
        (void)X::ParentChild(leaf, 1, "1 0");
        (void)X::Parent(leaf, 1);
        (void)X::SiblingGo(leaf);
        X::SiblingHide(a->GetTransform()->GetChild(0), 2);
        X::ChildShow(a, "2");
        (void)X::Gc<Marker>(leaf);
        (void)X::Gcip<Marker>(leaf);
        (void)X::Contains<Rigidbody>(marker);
        (void)X::Enabled(ref);
        X::RenMatCol(leaf, tint);
        X::RenMatCol(leaf, "_GlowColor", tint);
        (void)X::UiCol(leaf, tint);
        X::RbConstraints(leaf, true, false, true);
        X::RbV0(leaf);
        (void)X::TfPnt(leaf, 1, 2, 3);
    };
    run();  // first use: the renderer makes its own material copy, the inputs get their slots
    g_allocations = 0;
    g_counting = true;
    run();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
}

}  // namespace
