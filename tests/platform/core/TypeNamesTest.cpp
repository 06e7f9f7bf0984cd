// TypeNamesTest.cpp: our reader of mangled type names against the runtime's full demangler.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "platform/core/TypeNames.h"

namespace typenames_test {
struct Plain {};
namespace outer {
struct Inner {};
template <class T>
struct Box {};
}  // namespace outer
template <class A, class B>
struct Pair {};
}  // namespace typenames_test

namespace {

struct Hidden {};

std::string FullDemangle(const char* mangled) {
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : "";
    std::free(d);
    return out;
}

}  // namespace

TEST(TypeNames, ReadsOurKindsOfNamesAsTheFullDemanglerDoes) {
    using namespace typenames_test;
    const std::vector<const std::type_info*> types = {
        &typeid(int),
        &typeid(Plain),
        &typeid(outer::Inner),
        &typeid(outer::Box<int>),
        &typeid(outer::Box<unsigned long>),
        &typeid(Pair<float, Plain>),
        &typeid(Pair<Pair<int, bool>, Plain>),
        &typeid(outer::Box<outer::Inner>),
        &typeid(Pair<outer::Box<Plain>, outer::Box<outer::Inner>>),
        &typeid(Hidden),
    };
    for (const std::type_info* t : types) {
        SCOPED_TRACE(t->name());
        const std::string full = FullDemangle(t->name());
        ASSERT_FALSE(full.empty());
        EXPECT_EQ(TypeNames::Readable(t->name()), full);
    }
    EXPECT_EQ(TypeNames::Readable("N2UI4TextE"), "UI::Text");
    EXPECT_EQ(TypeNames::Readable("9SingletonI14GameControllerE"), "Singleton<GameController>");
    EXPECT_EQ(TypeNames::Readable("St6vector"), "std::vector");
}

TEST(TypeNames, WhatItDoesNotCoverOrCannotReadComesBackAsGiven) {
    // Pointers and the standard library's abbreviations are not ours to name; the rest is cut
    // off, has a tail or refers to a substitution that is not there.
    for (const char* odd :
         {"", "P4Food", "N5outer3BoxINS1_5InnerEEE", "9Truncat", "4Food3Bar", "N4Food",
          "99999999999999999999x", "3FooI", "3FooIiE4Tail", "St6vectorIiSaIiEE"}) {
        SCOPED_TRACE(odd);
        EXPECT_EQ(TypeNames::Readable(odd), odd);
    }
    EXPECT_EQ(TypeNames::Readable(nullptr), "");
}
