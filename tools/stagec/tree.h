// The whole data tree of the stages, written all or nothing.
#pragma once
#include <string>
#include <vector>

namespace stagec {

// Compiles `files` into DATA/maps/l<stage + 1> and the platform sheet into
// DATA/obj/mobile. Everything is written to a scratch folder first and moved into place
// only when every stage compiled, so a fault (thrown) leaves the tree as it was.
void compileTree(const std::string& data, const std::vector<std::string>& files);

}  // namespace stagec
