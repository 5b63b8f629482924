// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#include "steps.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {
// Turns a step script into groups of steps, or throws BadScript at the first fault it meets.
// ReadSteps loads the file and hands its text to ParseSteps, which trims each line, splits off the
// action and checks its arguments against kArity before adding it to the latest group. A "step"
// line opens a group, so the order of lines decides where an action belongs. The rule that nothing
// follows "end" is checked partly in the loop and partly after it.
std::string Trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// How many words each action takes after its name; -1: the rest of the line, which must not be
// empty.
const std::map<std::string, int> kArity = {
    {"click", 1}, {"rightclick", 1}, {"press", 1}, {"choose", -1}, {"set", 2},
    {"selectall", 0}, {"type", -1}, {"key", 1}, {"wait", 1}, {"read", 1}, {"box", 0},
    {"windows", 0}, {"count", 1}, {"end", 0},
};
} // namespace

std::vector<StepGroup> ParseSteps(const std::string& text, const std::string& file)
{
    std::vector<StepGroup> groups;
    std::istringstream in(text);
    std::string raw;
    // Skipped lines are counted too, so that line matches what an editor shows.
    for (int line = 1; std::getline(in, raw); ++line) {
        const std::string s = Trim(raw);
        if (s.empty() || s[0] == '#')
            continue;
        const auto where = [&] { return file + ":" + std::to_string(line) + ": "; };
        const auto space = s.find_first_of(" \t");
        const std::string action = s.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : Trim(s.substr(space));
        if (action == "step") {
            if (rest.empty())
                throw BadScript(where() + "a step needs a label");
            StepGroup g;
            // The bar separates only with a blank on each side: "Max|Min" stays one label, while
            // "Max 1 | X" gives the label "Max 1" and the Arabic label "X".
            const auto bar = rest.find(" | ");
            g.label = Trim(rest.substr(0, bar));
            g.arabic = bar == std::string::npos ? g.label : Trim(rest.substr(bar + 3));
            groups.push_back(g);
            continue;
        }
        const auto arity = kArity.find(action);
        if (arity == kArity.end())
            throw BadScript(where() + "unknown action \"" + action + "\"");
        Step step{line, action, {}};
        // A negative count keeps the rest as one argument, so "type a b" has the single argument
        // "a b"; "click A B" is split into two words and refused.
        if (arity->second < 0) {
            if (rest.empty())
                throw BadScript(where() + action + " needs a text");
            // typed text keeps its inner blanks; a lone space is written as ' '
            step.args.push_back(rest == "' '" ? " " : rest);
        } else {
            std::istringstream words(rest);
            for (std::string w; words >> w;)
                step.args.push_back(w);
            if (int(step.args.size()) != arity->second)
                throw BadScript(where() + action + " takes " + std::to_string(arity->second) +
                                " word(s), not " + std::to_string(step.args.size()));
        }
        // Both actions have passed the count check, so args has a last element: 128 in "set
        // Srl_Red 128". Digits only are let through, so a sign or a decimal point is refused.
        if (action == "wait" || action == "set") {
            const std::string& number = step.args.back();
            if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos)
                throw BadScript(where() + action + " needs a whole number, not \"" + number + "\"");
            if (action == "wait" && std::stol(number) > 20000)
                throw BadScript(where() + "a wait is at most 20000 ms");
        }
        if (groups.empty())
            throw BadScript(where() + "an action before the first step label");
        // Sees only the current group; an "end" that closes an earlier group is found after the
        // loop.
        if (!groups.back().steps.empty() && groups.back().steps.back().action == "end")
            throw BadScript(where() + "an action after the program's end");
        groups.back().steps.push_back(step);
    }
    if (groups.empty())
        throw BadScript(file + ": no steps");
    // The last group is left out, as "end" may close it. In any earlier group it is a fault even
    // if the later groups are empty, and the message gives the line of the "end".
    for (std::size_t g = 0; g + 1 < groups.size(); ++g)
        if (!groups[g].steps.empty() && groups[g].steps.back().action == "end")
            throw BadScript(file + ":" + std::to_string(groups[g].steps.back().line) +
                            ": steps after the program's end");
    return groups;
}

std::vector<StepGroup> ReadSteps(const std::string& file)
{
    std::ifstream in(file);
    if (!in)
        throw BadScript("cannot read the step script " + file);
    std::stringstream text;
    // An empty file leaves text empty, which ParseSteps reports as having no steps.
    text << in.rdbuf();
    return ParseSteps(text.str(), file);
}
