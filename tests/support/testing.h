#pragma once

// Precompiled into every test.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

// GoogleMock's macro of this name is of no use to us, and components have their own.
#undef ACTION
