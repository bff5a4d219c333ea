// Checks that the READMEs name only what exists, so that a recipe never
// sends a reader to a file, class or member that has gone.
//
//   vek-readme-check <source root>
//
// Every README.md below the root (build folders and hidden folders left
// out) is read; fenced blocks are commands and output and are skipped. Of
// each `code span` and each link, what looks like a name of the tree is
// looked up:
//
//   - a link target: the file or folder, relative to the README, and its
//     #anchor among the headings of the target (or of the README itself);
//   - a path (a span with "/"): the file or folder, relative to the root or
//     to the README; a test's ctest name ("Link/tst_klScreen1",
//     "suite/tst_TextFit") is found as its source below tests/;
//   - a file name ("tcData.h"): a file of that name anywhere in the tree;
//   - a class of the house ("tr4cViewPacing", "Vek::simDevice"): a file or a
//     class or struct of that name; "Class::member()" also needs the member
//     in one of the class's own files;
//   - any other name of code ("MergeTable", "TR4C_ENGINE_REQUESTS",
//     "isRead()"): the word in a source of the tree.
//
// Spans with a placeholder (<name>, *, ..., $VAR, %1) and build outputs
// (build/, bin/, absolute paths, resource paths) are not looked up. Exit
// code 0 when everything is found, 1 with a line "<readme>:<line>: <what>"
// for each name that is not, 2 when the root holds no README.

#include <algorithm>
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

struct Tree
{
    fs::path root;
    std::vector<fs::path> readmes;
    std::map<std::string, std::string> sources; // path from the root -> text
    std::set<std::string> fileNames;            // file names anywhere
    std::vector<std::string> paths;             // files and folders, from the root
    std::set<std::string> words;                // identifiers in the sources
    std::set<std::string> classes;              // names after "class" or "struct"
};

bool skippedFolder(const fs::path& rPath)
{
    const std::string name = rPath.filename().string();
    return name.empty() || name[0] == '.' || name.rfind("build", 0) == 0 || name == "node_modules";
}

bool sourceFile(const fs::path& rPath)
{
    static const std::set<std::string> endings = {".cpp", ".h", ".cmake", ".txt", ".sh", ".py", ".qss", ".ts",
                                                  ".qrc", ".in", ".supp", ".svg", ".json", ".xml"};
    const std::string name = rPath.filename().string();
    return endings.count(rPath.extension().string()) || name == "run" || name == "CMakeLists.txt";
}

void readTree(Tree* pTree)
{
    const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
    const std::regex declared("\\b(?:class|struct)\\s+(?:[A-Z_]+\\s+)?([A-Za-z_][A-Za-z0-9_]*)");
    auto it = fs::recursive_directory_iterator(pTree->root, fs::directory_options::skip_permission_denied);
    for (; it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        if (it->is_directory()) {
            if (skippedFolder(path))
                it.disable_recursion_pending();
            else
                pTree->paths.push_back(fs::relative(path, pTree->root).generic_string());
            continue;
        }
        pTree->paths.push_back(fs::relative(path, pTree->root).generic_string());
        if (!it->is_regular_file())
            continue;
        pTree->fileNames.insert(path.filename().string());
        if (path.filename() == "README.md") {
            pTree->readmes.push_back(path);
            continue;
        }
        if (!sourceFile(path) || it->file_size() > (1 << 20))
            continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string content = text.str();
        for (std::sregex_iterator w(content.begin(), content.end(), identifier), end; w != end; ++w)
            pTree->words.insert(w->str());
        for (std::sregex_iterator c(content.begin(), content.end(), declared), end; c != end; ++c)
            pTree->classes.insert((*c)[1].str());
        pTree->sources[fs::relative(path, pTree->root).generic_string()] = content;
    }
    std::sort(pTree->readmes.begin(), pTree->readmes.end());
}

// GitHub's anchor of a heading: lower case, punctuation dropped, spaces
// turned into hyphens.
std::string anchorOf(const std::string& rHeading)
{
    std::string anchor;
    for (unsigned char c : rHeading) {
        if (std::isalnum(c) || c == '-' || c == '_' || c >= 0x80)
            anchor += static_cast<char>(std::tolower(c));
        else if (c == ' ')
            anchor += '-';
    }
    return anchor;
}

std::set<std::string> anchorsOf(const fs::path& rFile)
{
    std::set<std::string> anchors;
    std::ifstream in(rFile);
    std::string line;
    bool fenced = false;
    while (std::getline(in, line)) {
        if (line.rfind("```", 0) == 0)
            fenced = !fenced;
        else if (!fenced && line.rfind('#', 0) == 0) {
            const size_t text = line.find_first_not_of("# ");
            if (text != std::string::npos)
                anchors.insert(anchorOf(line.substr(text)));
        }
    }
    return anchors;
}

bool placeholder(const std::string& rSpan)
{
    return rSpan.find_first_of("<>*$%{}[]|=\" '") != std::string::npos || rSpan.find("...") != std::string::npos;
}

bool present(const fs::path& rPath)
{
    std::error_code error;
    return fs::exists(rPath, error);
}

bool pathFound(const Tree& rTree, const fs::path& rReadmeFolder, std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    for (const char* ending : {"", ".h", ".cpp"}) {
        if (present(rTree.root / (path + ending)) || present(rReadmeFolder / (path + ending)))
            return true;
    }
    // A sub-folder or file named below a folder the text is about
    // ("managers/", "utils/tr4cInterfaceGui"): the end of a path of the tree.
    for (const std::string& known : rTree.paths) {
        for (const char* ending : {"", ".h", ".cpp"}) {
            const std::string tail = "/" + path + ending;
            if (known.size() >= tail.size() && known.compare(known.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        }
    }
    // A ctest name: one registered by name, or <folder>/<tst_name> of a test
    // source below tests/, with or without ":<function>".
    const std::string test = path.substr(0, path.find(':'));
    for (const auto& source : rTree.sources) {
        for (const std::string& name : {path, test}) {
            if (source.second.find("vek_register_test(" + name + " ") != std::string::npos)
                return true;
        }
    }
    const size_t slash = test.rfind('/');
    const std::string name = slash == std::string::npos ? test : test.substr(slash + 1);
    if (name.rfind("tst_", 0) != 0)
        return false;
    for (const auto& source : rTree.sources) {
        const std::string& file = source.first;
        if (file.rfind("tests/", 0) == 0 && fs::path(file).stem() == name)
            return true;
    }
    return false;
}

bool houseClass(const std::string& rName)
{
    static const std::regex prefix("(tc|tr4c|tr40|wnip|kl|wl|sim|vek)[A-Z][A-Za-z0-9_]*");
    return std::regex_match(rName, prefix);
}

bool classFound(const Tree& rTree, const std::string& rName)
{
    return rTree.classes.count(rName) || rTree.fileNames.count(rName + ".h") || rTree.fileNames.count(rName + ".cpp");
}

// A member is declared in the class's header or defined as Class::member.
bool memberFound(const Tree& rTree, const std::string& rClass, const std::string& rMember)
{
    const std::regex word("\\b" + rMember + "\\b");
    const std::string defined = rClass + "::" + rMember;
    for (const auto& source : rTree.sources) {
        const fs::path file(source.first);
        if ((file.filename() == rClass + ".h" && std::regex_search(source.second, word))
            || source.second.find(defined) != std::string::npos)
            return true;
    }
    return false;
}

// What a span names and whether it is there; an empty result is a span
// that names nothing of the tree or names what exists.
std::string checkSpan(const Tree& rTree, const fs::path& rReadmeFolder, std::string span)
{
    if (span.empty() || placeholder(span))
        return {};
    if (span.find('/') != std::string::npos) {
        if (span[0] == '/' || span[0] == '~' || span[0] == ':' || span[0] == '-' || span.rfind("build/", 0) == 0
            || span.rfind("bin/", 0) == 0 || span.find("://") != std::string::npos)
            return {};
        return pathFound(rTree, rReadmeFolder, span) ? std::string() : "no file or folder \"" + span + "\"";
    }
    if (span.rfind("Vek::", 0) == 0)
        span = span.substr(5);
    if (span.size() > 2 && span.compare(span.size() - 2, 2, "()") == 0)
        span.resize(span.size() - 2);
    static const std::regex fileName("[A-Za-z0-9_.-]+\\.(cpp|h|cmake|sh|py|md)");
    if (std::regex_match(span, fileName))
        return rTree.fileNames.count(span) ? std::string() : "no file named \"" + span + "\"";
    static const std::regex scoped("([A-Za-z_][A-Za-z0-9_]*)::([A-Za-z_][A-Za-z0-9_]*)");
    std::smatch parts;
    if (std::regex_match(span, parts, scoped)) {
        const std::string owner = parts[1].str();
        const std::string member = parts[2].str();
        if (houseClass(owner)) {
            if (!classFound(rTree, owner))
                return "no class \"" + owner + "\"";
            return memberFound(rTree, owner, member) ? std::string() : "no \"" + member + "\" in " + owner;
        }
        return rTree.words.count(member) ? std::string() : "no \"" + member + "\" in the sources";
    }
    static const std::regex name("[A-Za-z_][A-Za-z0-9_]*");
    if (!std::regex_match(span, name))
        return {};
    if (houseClass(span))
        return classFound(rTree, span) ? std::string() : "no class \"" + span + "\"";
    // Names of code: an inner capital (MergeTable, isRead) or capitals with
    // underscores (TR4C_ENGINE_REQUESTS); plain words are prose.
    static const std::regex code("[a-z_]*[A-Z][A-Za-z0-9_]*[a-z0-9_][A-Z][A-Za-z0-9_]*|[a-z]+[A-Z][A-Za-z0-9_]*"
                                 "|[A-Z][A-Z0-9]*_[A-Z0-9_]+");
    if (!std::regex_match(span, code))
        return {};
    return rTree.words.count(span) ? std::string() : "no \"" + span + "\" in the sources";
}

int checkReadme(const Tree& rTree, const fs::path& rReadme)
{
    const fs::path folder = rReadme.parent_path();
    const std::string shown = fs::relative(rReadme, rTree.root).generic_string();
    const std::set<std::string> ownAnchors = anchorsOf(rReadme);
    const std::regex spanPattern("`([^`]+)`");
    const std::regex linkPattern("\\]\\(([^)\\s]+)\\)");
    std::ifstream in(rReadme);
    std::string line;
    int number = 0;
    int misses = 0;
    bool fenced = false;
    auto report = [&](const std::string& rWhat) {
        std::cout << shown << ':' << number << ": " << rWhat << '\n';
        ++misses;
    };
    while (std::getline(in, line)) {
        ++number;
        if (line.rfind("```", 0) == 0) {
            fenced = !fenced;
            continue;
        }
        if (fenced)
            continue;
        for (std::sregex_iterator s(line.begin(), line.end(), spanPattern), end; s != end; ++s) {
            const std::string miss = checkSpan(rTree, folder, (*s)[1].str());
            if (!miss.empty())
                report(miss);
        }
        const std::string unspanned = std::regex_replace(line, spanPattern, "``");
        for (std::sregex_iterator l(unspanned.begin(), unspanned.end(), linkPattern), end; l != end; ++l) {
            const std::string target = (*l)[1].str();
            if (target.find("://") != std::string::npos || target.rfind("mailto:", 0) == 0)
                continue;
            const size_t hash = target.find('#');
            const std::string file = target.substr(0, hash);
            const std::string anchor = hash == std::string::npos ? std::string() : target.substr(hash + 1);
            if (!file.empty() && !present(folder / file)) {
                report("no file or folder \"" + file + "\" for the link");
                continue;
            }
            if (anchor.empty())
                continue;
            const std::set<std::string> anchors = file.empty() ? ownAnchors : anchorsOf(folder / file);
            if (!anchors.count(anchor))
                report("no heading \"#" + anchor + "\" in " + (file.empty() ? shown : file));
        }
    }
    return misses;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: vek-readme-check <source root>\n";
        return 2;
    }
    Tree tree;
    tree.root = fs::path(argv[1]);
    readTree(&tree);
    if (tree.readmes.empty()) {
        std::cerr << "vek-readme-check: no README.md below " << tree.root << '\n';
        return 2;
    }
    int misses = 0;
    for (const fs::path& readme : tree.readmes)
        misses += checkReadme(tree, readme);
    return misses ? 1 : 0;
}
