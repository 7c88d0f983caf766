// The compiled languages in a folder: CODE.mo for each language (msgfmt's
// output of po/CODE.po, made by the build), added to the runtime's catalog.
#pragma once

#include <string>

#include "runtime/catalog.h"

namespace plat {

// Adds every CODE.mo of `dir` to `catalog`, in order of the codes; a file that
// does not read is a debug line and is left out. Returns how many were added.
int loadLanguageFolder(rt::Catalog& catalog, const std::string& dir);

}  // namespace plat
