// The visible tree as indented text: what `screen` prints.
#pragma once

#include <iosfwd>

namespace rt {
class App;
}

namespace ritmora::cli {
void dump_screen(rt::App& app, std::ostream& out);
}
