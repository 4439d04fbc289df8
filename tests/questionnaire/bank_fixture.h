// Test fixtures in the shape of the built-in question bank: item blocks written after the
// bank's block template, independently of the generator, so that tests can both build
// small banks and hold the generated one against the template.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/text.h"

namespace bank_fixture {

struct Answers {
    Text a, b, c;
};

// One item block (fourteen lines joined by CR LF). `question` excludes the "N." prefix;
// `strongTag` lets a test damage the tag the parse keys on.
inline Text Block(int n, const Text& question, const Answers& answers,
                  std::string_view strongTag = "<strong >") {
    const Text num = std::to_string(n);
    const Text onclick = n == 1 ? "onclick=\"shifouzhidao();\"  " : "";
    const Text lines[] = {
        "<tr>    <td > <a name=\"answer" + num + "juanbiao\"></a><br>",
        "  ",
        " <span class=\"style1\"> " + Text(strongTag) + num + "." + question + "</strong>",
        "<br><br>",
        "<label class=\"green button\"  for=\"" + num + "1\"><input type=\"radio\" name=\"answer" + num +
            "\" value=\"0\"  id=\"" + num + "1\"    " + onclick + "> A." + answers.a + "</label><br />",
        " ",
        "",
        " <label class=\"green button\"  for=\"" + num + "2\"><input type=\"radio\" name=\"answer" + num +
            "\" value=\"1\"  id=\"" + num + "2\"   " + onclick + ">B." + answers.b + "</label><br />",
        "",
        " <label class=\"green button\"  for=\"" + num + "3\"><input type=\"radio\" name=\"answer" + num +
            "\" value=\"2\"  id=\"" + num + "3\"   " + onclick + ">C." + answers.c + "</label>",
        "<br><br>",
        "",
        "</span>",
        "</td>  </tr>",
    };
    Text block;
    for (size_t i = 0; i < std::size(lines); ++i) block += (i > 0 ? "\r\n" : "") + lines[i];
    return block;
}

// The blocks with the bank's opening and the separator between two blocks.
inline Text Bank(const std::vector<Text>& blocks) {
    Text bank = "\r\n \r\n  ";
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (i > 0) bank += "\r\n  \r\n       \r\n  ";
        bank += blocks[i];
    }
    return bank;
}

}  // namespace bank_fixture
