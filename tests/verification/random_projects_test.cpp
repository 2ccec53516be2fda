// placeholder
#include <gtest/gtest.h>
TEST(RandomProjects, Placeholder) {}
