// Checks the layering on includes: every `#include "..."` of a layer's
// sources must name a file of the same layer or of a layer it links. The
// link checks of the configuration cannot see an include of a header whose
// code is inline, nor one whose symbols nobody calls yet.
//
//   vek-layer-check <source root> <layer table>
//
// The table, written by the configuration (vek_write_layer_table), has one
// line per layer and one per file:
//
//   layer <target> [<layer it links>...]
//   file <target> <path from the source root>
//
// An include is looked for beside the including file, then from the source
// root; one found in neither (a generated header) is not checked. A file of
// the tree that no layer owns (tools, tests, the plug-in) sits above every
// layer. Exit code 0 when every include stays in its layer or points down,
// 1 with one line per wrong include, 2 when the table cannot be read or
// names no file.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layers
{
    std::map<std::string, std::set<std::string>> links; // layer -> the layers it links
    std::map<std::string, std::string> owners;          // file -> its layer
};

bool readTable(const std::string& rPath, Layers* pLayers)
{
    std::ifstream in(rPath);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        std::string name;
        if (!(words >> kind) || kind[0] == '#')
            continue;
        if (!(words >> name))
            return false;
        if (kind == "layer") {
            std::set<std::string>& links = pLayers->links[name];
            std::string link;
            while (words >> link)
                links.insert(link);
        } else if (kind == "file") {
            std::string file;
            // The rest of the line: a path may hold spaces.
            if (!std::getline(words >> std::ws, file) || file.empty())
                return false;
            pLayers->owners[fs::path(file).lexically_normal().generic_string()] = name;
        } else {
            return false;
        }
    }
    return true;
}

// The layer owning a file of the tree, or its folder for one no layer owns.
std::string ownerOf(const Layers& rLayers, const std::string& rFile, bool* pIsLayer)
{
    const auto found = rLayers.owners.find(rFile);
    *pIsLayer = found != rLayers.owners.end();
    if (*pIsLayer)
        return found->second;
    return fs::path(rFile).parent_path().generic_string() + "/ (no layer)";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: vek-layer-check <source root> <layer table>\n";
        return 2;
    }
    const fs::path root = argv[1];
    Layers layers;
    if (!readTable(argv[2], &layers) || layers.owners.empty()) {
        std::cerr << "vek-layer-check: cannot read the layer table " << argv[2] << "\n";
        return 2;
    }

    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    int wrong = 0;
    for (const auto& [file, layer] : layers.owners) {
        std::ifstream in(root / file);
        if (!in) {
            std::cerr << file << ": cannot be read\n";
            ++wrong;
            continue;
        }
        const std::set<std::string>& links = layers.links[layer];
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include))
                continue;
            const fs::path named = match[1].str();
            std::string target;
            for (const fs::path& candidate : {fs::path(file).parent_path() / named, named}) {
                const std::string normal = candidate.lexically_normal().generic_string();
                std::error_code error;
                if (normal.rfind("../", 0) != 0 && fs::is_regular_file(root / normal, error)) {
                    target = normal;
                    break;
                }
            }
            if (target.empty())
                continue;
            bool isLayer = false;
            const std::string owner = ownerOf(layers, target, &isLayer);
            if (owner == layer || links.count(owner))
                continue;
            // Above: the included layer builds on this one, or is no layer.
            const bool above = !isLayer || layers.links[owner].count(layer);
            std::cout << file << ':' << number << ": " << layer << " includes \"" << match[1].str() << "\" of "
                      << owner << (above ? ", a layer above it\n" : ", a layer it does not build on\n");
            ++wrong;
        }
    }
    return wrong ? 1 : 0;
}
