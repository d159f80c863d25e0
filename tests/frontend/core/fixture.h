#pragma once

#include "core/workbay.h"
#include "frontend/programs.h"
#include "support/scratch.h"

#include <gmock/gmock.h>

namespace test {

using Texts = std::vector<std::string>;

/// A front end without windows, started in an empty directory whose "bin" is all of PATH.
class WorkbayFixture : public testing::Test {
protected:
    ScratchDirectory scratch;
    const std::string start = scratch.path().string() + '/';
    ScopedVariable searchPath{"PATH", start + "bin"};
    Texts messages;
    tessw::Workbay workbay{[this](const std::string& text) { messages.push_back(text); }};
};

} // namespace test
