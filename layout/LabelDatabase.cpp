#include "layout/LabelDatabase.h"

#include <expat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>

namespace {

// Two positions this close are the same: the templates round their lengths.
constexpr std::int64_t SamePlace = 1'000;  // nanometres
constexpr std::int32_t MostPerRow = 500;

const std::vector<TLabelPaper>& FallbackPapers() {
    static const std::vector<TLabelPaper> papers = {{"A4", 210'000'000, 297'000'000},
                                                    {"US-Letter", 215'900'000, 279'400'000}};
    return papers;
}

// "12.5mm", "0.75in", "9pt", "1e-3cm", "2pc"; a bare number is points.
std::optional<std::int64_t> Length(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || !std::isfinite(value) || std::fabs(value) > 1e6)
        return std::nullopt;
    const std::string_view unit(end, static_cast<std::size_t>(text.data() + text.size() - end));
    double nanometres = 0;
    if (unit == "mm")
        nanometres = 1e6;
    else if (unit == "cm")
        nanometres = 1e7;
    else if (unit == "in")
        nanometres = static_cast<double>(NanometresPerInch);
    else if (unit == "pt" || unit.empty())
        nanometres = static_cast<double>(NanometresPerInch) / 72;
    else if (unit == "pc")
        nanometres = static_cast<double>(NanometresPerInch) / 6;
    else
        return std::nullopt;
    return std::llround(value * nanometres);
}

std::optional<std::int32_t> Count(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > MostPerRow)
        return std::nullopt;
    return value;
}

std::string Key(std::string_view brand, std::string_view part) {
    std::string key;
    for (char c : brand) key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    key += '\n';
    for (char c : part) key += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return key;
}

using TAttributes = std::map<std::string, std::string, std::less<>>;

TAttributes AttributesOf(const XML_Char** attributes) {
    TAttributes map;
    for (std::size_t i = 0; attributes[i] && attributes[i + 1]; i += 2)
        map.emplace(attributes[i], attributes[i + 1]);
    return map;
}

std::string Attribute(const TAttributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string{} : found->second;
}

struct TLayout {
    std::int32_t Nx = 0, Ny = 0;
    std::int64_t X0 = 0, Y0 = 0, Dx = 0, Dy = 0;
};

// Sorted distinct positions, merging those within SamePlace; nullopt unless
// they are evenly spaced.
std::optional<std::vector<std::int64_t>> EvenPositions(std::vector<std::int64_t> positions) {
    std::sort(positions.begin(), positions.end());
    std::vector<std::int64_t> distinct;
    for (std::int64_t p : positions)
        if (distinct.empty() || p - distinct.back() > SamePlace) distinct.push_back(p);
    for (std::size_t i = 2; i < distinct.size(); ++i)
        if (std::llabs((distinct[i] - distinct[i - 1]) - (distinct[1] - distinct[0])) > SamePlace)
            return std::nullopt;
    return distinct;
}

// The one regular grid that all layouts make together: every cell of it
// covered exactly once.
bool FillGrid(const std::vector<TLayout>& layouts, TLabelSheet& sheet) {
    std::vector<std::pair<std::int64_t, std::int64_t>> cells;
    std::int64_t count = 0;
    for (const TLayout& layout : layouts) count += std::int64_t{layout.Nx} * layout.Ny;
    if (count > MostPerRow * MostPerRow) return false;
    for (const TLayout& layout : layouts)
        for (std::int32_t c = 0; c < layout.Nx; ++c)
            for (std::int32_t r = 0; r < layout.Ny; ++r)
                cells.emplace_back(layout.X0 + c * layout.Dx, layout.Y0 + r * layout.Dy);
    std::vector<std::int64_t> xs, ys;
    for (const auto& [x, y] : cells) {
        xs.push_back(x);
        ys.push_back(y);
    }
    const auto columns = EvenPositions(xs);
    const auto rows = EvenPositions(ys);
    if (!columns || !rows || columns->size() > MostPerRow || rows->size() > MostPerRow)
        return false;
    const std::int64_t pitchX =
        columns->size() > 1
            ? (columns->back() - columns->front()) / static_cast<std::int64_t>(columns->size() - 1)
            : sheet.Width;
    const std::int64_t pitchY = rows->size() > 1 ? (rows->back() - rows->front()) /
                                                       static_cast<std::int64_t>(rows->size() - 1)
                                                 : sheet.Height;
    std::set<std::pair<std::size_t, std::size_t>> covered;
    for (const auto& [x, y] : cells) {
        const auto nearest = [](const std::vector<std::int64_t>& at, std::int64_t p) {
            return static_cast<std::size_t>(std::min_element(at.begin(), at.end(),
                                                             [p](std::int64_t a, std::int64_t b) {
                                                                 return std::llabs(a - p) <
                                                                        std::llabs(b - p);
                                                             }) -
                                            at.begin());
        };
        if (!covered.emplace(nearest(*columns, x), nearest(*rows, y)).second) return false;
    }
    if (covered.size() != columns->size() * rows->size()) return false;
    sheet.Cols = static_cast<std::int32_t>(columns->size());
    sheet.Rows = static_cast<std::int32_t>(rows->size());
    sheet.Left = columns->front();
    sheet.Top = rows->front();
    sheet.PitchX = pitchX;
    sheet.PitchY = pitchY;
    return true;
}

bool LiesOnPaper(const TLabelSheet& s) {
    return s.Width > 0 && s.Height > 0 && s.PitchX >= s.Width && s.PitchY >= s.Height &&
           s.Left >= -SamePlace && s.Top >= -SamePlace &&
           s.Left + (s.Cols - 1) * s.PitchX + s.Width <= s.PaperWidth + SamePlace &&
           s.Top + (s.Rows - 1) * s.PitchY + s.Height <= s.PaperHeight + SamePlace;
}

// What one file gives; it joins the database only when the whole file reads.
struct TFileReading {
    std::vector<TLabelSheet> Sheets;
    std::vector<TLabelTemplateReader::TPendingEquivalent> Pending;
    std::map<std::string, std::string> LeftOut;  // key → where it was counted
    std::vector<TMessage> Messages;
};

// The template being read.
struct TTemplate {
    TAttributes Attributes;
    std::vector<std::string> Aliases;
    int Labels = 0;
    std::string Shape;
    TAttributes Label;
    std::vector<TAttributes> Layouts;
};

struct TParse {
    const std::vector<TLabelPaper>* Papers = nullptr;
    const std::string* FileName = nullptr;
    TFileReading Reading;
    std::optional<TTemplate> Current;
    bool InLabel = false;

    void Invalid(const std::string& key, const std::string& name) {
        Reading.LeftOut[key] = "invalid";
        Reading.Messages.push_back(TMessage{MessageKind::TemplateInvalid, {*FileName, name}});
    }

    void FinishTemplate(TTemplate& t) {
        const std::string brand = Attribute(t.Attributes, "brand");
        const std::string part = Attribute(t.Attributes, "part");
        const std::string key = Key(brand, part);
        const std::string name = brand.empty() ? part : brand + " " + part;
        std::string description = Attribute(t.Attributes, "_description");
        if (description.empty()) description = Attribute(t.Attributes, "description");
        const std::string equiv = Attribute(t.Attributes, "equiv");
        if (part.empty()) return Invalid(key, name);
        if (t.Labels == 0) {
            if (equiv.empty()) return Invalid(key, name);
            Reading.Pending.push_back({brand, part, equiv, description});
            return;
        }
        if (t.Labels > 1) {
            Reading.LeftOut[key] = "layouts";
            return;
        }
        if (t.Shape != "Label-rectangle" && t.Shape != "Label-round") {
            Reading.LeftOut[key] = "shape:" + t.Shape;
            return;
        }
        TLabelSheet sheet;
        sheet.Name = name;
        sheet.Brand = brand;
        sheet.Part = part;
        sheet.Description = description;
        if (!equiv.empty()) sheet.Equivalents.push_back(equiv);
        for (const std::string& alias : t.Aliases)
            if (std::find(sheet.Equivalents.begin(), sheet.Equivalents.end(), alias) ==
                sheet.Equivalents.end())
                sheet.Equivalents.push_back(alias);

        const std::string size = Attribute(t.Attributes, "size");
        if (size == "Other" || size.empty()) {
            const auto width = Length(Attribute(t.Attributes, "width"));
            const auto height = Length(Attribute(t.Attributes, "height"));
            if (!width || !height) return Invalid(key, name);
            sheet.Paper = "Other";
            sheet.PaperWidth = *width;
            sheet.PaperHeight = *height;
        } else {
            const auto paper = std::find_if(Papers->begin(), Papers->end(),
                                            [&](const TLabelPaper& p) { return p.Id == size; });
            if (paper == Papers->end()) return Invalid(key, name);
            // The built-in sheets call it "Letter"; one name for one paper.
            sheet.Paper = size == "US-Letter" ? "Letter" : size;
            sheet.PaperWidth = paper->Width;
            sheet.PaperHeight = paper->Height;
        }

        std::optional<std::int64_t> width, height;
        std::string widthText;
        if (t.Shape == "Label-round") {
            widthText = Attribute(t.Label, "radius");
            const auto radius = Length(widthText);
            if (radius) width = height = 2 * *radius;
            sheet.Round = true;
        } else {
            widthText = Attribute(t.Label, "width");
            width = Length(widthText);
            height = Length(Attribute(t.Label, "height"));
        }
        if (!width || !height) return Invalid(key, name);
        sheet.Width = *width;
        sheet.Height = *height;
        sheet.Inches = widthText.ends_with("in");

        std::vector<TLayout> layouts;
        for (const TAttributes& a : t.Layouts) {
            TLayout layout;
            const auto nx = Count(Attribute(a, "nx"));
            const auto ny = Count(Attribute(a, "ny"));
            if (!nx || !ny) return Invalid(key, name);
            layout.Nx = *nx;
            layout.Ny = *ny;
            std::int64_t* lengths[] = {&layout.X0, &layout.Y0, &layout.Dx, &layout.Dy};
            const char* names[] = {"x0", "y0", "dx", "dy"};
            for (std::size_t i = 0; i < 4; ++i) {
                const std::string text = Attribute(a, names[i]);
                if (text.empty()) continue;  // an unused pitch may be left out
                const auto length = Length(text);
                if (!length) return Invalid(key, name);
                *lengths[i] = *length;
            }
            layouts.push_back(layout);
        }
        if (layouts.empty()) return Invalid(key, name);
        if (!FillGrid(layouts, sheet)) {
            Reading.LeftOut[key] = layouts.size() > 1 ? "layouts" : "invalid";
            if (layouts.size() == 1) Invalid(key, name);
            return;
        }
        if (!LiesOnPaper(sheet)) return Invalid(key, name);
        Reading.Sheets.push_back(std::move(sheet));
    }

    static void XMLCALL Start(void* data, const XML_Char* element, const XML_Char** attributes) {
        auto& parse = *static_cast<TParse*>(data);
        const std::string_view name(element);
        if (name == "Template") {
            parse.Current.emplace();
            parse.Current->Attributes = AttributesOf(attributes);
            return;
        }
        if (!parse.Current) return;
        TTemplate& t = *parse.Current;
        if (name == "Alias") {
            const TAttributes a = AttributesOf(attributes);
            const std::string brand = Attribute(a, "brand");
            const std::string part = Attribute(a, "part");
            if (part.empty()) return;
            const bool sameBrand = Key(brand, "") == Key(Attribute(t.Attributes, "brand"), "");
            t.Aliases.push_back(sameBrand || brand.empty() ? part : brand + " " + part);
        } else if (name.starts_with("Label-")) {
            if (++t.Labels == 1) {
                t.Shape = name;
                t.Label = AttributesOf(attributes);
            }
            parse.InLabel = true;
        } else if (name == "Layout" && parse.InLabel && t.Labels == 1) {
            t.Layouts.push_back(AttributesOf(attributes));
        }
    }

    static void XMLCALL End(void* data, const XML_Char* element) {
        auto& parse = *static_cast<TParse*>(data);
        const std::string_view name(element);
        if (name == "Template" && parse.Current) {
            parse.FinishTemplate(*parse.Current);
            parse.Current.reset();
        } else if (name.starts_with("Label-")) {
            parse.InLabel = false;
        }
    }
};

// Runs expat over the whole text; false with the message on malformed XML.
bool ParseXml(std::string_view xml, void* data, XML_StartElementHandler start,
              XML_EndElementHandler end, TMessage* error, const std::string& fileName) {
    XML_Parser parser = XML_ParserCreate(nullptr);
    if (!parser) return false;
    XML_SetUserData(parser, data);
    XML_SetElementHandler(parser, start, end);
    bool ok =
        xml.size() <= static_cast<std::size_t>(INT_MAX) &&
        XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) != XML_STATUS_ERROR;
    if (!ok && error)
        *error = TMessage{MessageKind::TemplateFileMalformed,
                          {fileName, std::to_string(XML_GetCurrentLineNumber(parser)),
                           XML_ErrorString(XML_GetErrorCode(parser))}};
    XML_ParserFree(parser);
    return ok;
}

std::optional<std::string> FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

bool SheetLiesOnPaper(const TLabelSheet& sheet) {
    return LiesOnPaper(sheet);
}

std::vector<TLabelPaper> ReadLabelPapers(std::string_view xml) {
    std::vector<TLabelPaper> papers;
    const auto start = [](void* data, const XML_Char* element, const XML_Char** attributes) {
        if (std::string_view(element) != "Paper-size") return;
        const TAttributes a = AttributesOf(attributes);
        const auto width = Length(Attribute(a, "width"));
        const auto height = Length(Attribute(a, "height"));
        const std::string id = Attribute(a, "id");
        if (!id.empty() && width && height && *width > 0 && *height > 0)
            static_cast<std::vector<TLabelPaper>*>(data)->push_back({id, *width, *height});
    };
    if (!ParseXml(xml, &papers, start, nullptr, nullptr, {})) return {};
    return papers;
}

TLabelTemplateReader::TLabelTemplateReader(std::vector<TLabelPaper> papers)
    : papers_(std::move(papers)) {}

void TLabelTemplateReader::Read(std::string_view xml, const std::string& fileName) {
    TParse parse;
    parse.Papers = &papers_;
    parse.FileName = &fileName;
    TMessage error;
    if (!ParseXml(xml, &parse, &TParse::Start, &TParse::End, &error, fileName)) {
        database_.Messages.push_back(std::move(error));
        return;
    }
    TFileReading& reading = parse.Reading;
    for (TLabelSheet& sheet : reading.Sheets) {
        const std::string key = Key(sheet.Brand, sheet.Part);
        if (leftOut_.count(key) ||
            std::any_of(database_.Sheets.begin(), database_.Sheets.end(),
                        [&](const TLabelSheet& s) { return Key(s.Brand, s.Part) == key; }))
            continue;
        database_.Sheets.push_back(std::move(sheet));
    }
    for (auto& [key, where] : reading.LeftOut) {
        if (!leftOut_.emplace(key, where).second) continue;
        if (where == "layouts")
            ++database_.LeftOutLayouts;
        else if (where == "invalid")
            ++database_.LeftOutInvalid;
        else
            ++database_.LeftOutShapes[where.substr(6)];
    }
    for (TPendingEquivalent& p : reading.Pending) {
        const std::string key = Key(p.Brand, p.Part);
        if (std::none_of(pending_.begin(), pending_.end(),
                         [&](const TPendingEquivalent& q) { return Key(q.Brand, q.Part) == key; }))
            pending_.push_back(std::move(p));
    }
    std::move(reading.Messages.begin(), reading.Messages.end(),
              std::back_inserter(database_.Messages));
}

TLabelDatabase TLabelTemplateReader::Finish() {
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < database_.Sheets.size(); ++i)
        index.emplace(Key(database_.Sheets[i].Brand, database_.Sheets[i].Part), i);
    // An equivalent may name another equivalent: go round until nothing moves.
    bool moved = true;
    while (moved && !pending_.empty()) {
        moved = false;
        std::vector<TPendingEquivalent> waiting;
        for (TPendingEquivalent& p : pending_) {
            const std::string key = Key(p.Brand, p.Part);
            if (index.count(key) || leftOut_.count(key)) {
                moved = true;  // read already under its own geometry
                continue;
            }
            const std::string of = Key(p.Brand, p.Of);
            if (const auto found = index.find(of); found != index.end()) {
                TLabelSheet sheet = database_.Sheets[found->second];
                database_.Sheets[found->second].Equivalents.push_back(p.Part);
                sheet.Part = p.Part;
                sheet.Name = p.Brand.empty() ? p.Part : p.Brand + " " + p.Part;
                if (!p.Description.empty()) sheet.Description = p.Description;
                sheet.Equivalents = {p.Of};
                index.emplace(key, database_.Sheets.size());
                database_.Sheets.push_back(std::move(sheet));
                moved = true;
            } else if (const auto left = leftOut_.find(of); left != leftOut_.end()) {
                leftOut_.emplace(key, left->second);
                if (left->second == "layouts")
                    ++database_.LeftOutLayouts;
                else if (left->second == "invalid")
                    ++database_.LeftOutInvalid;
                else
                    ++database_.LeftOutShapes[left->second.substr(6)];
                moved = true;
            } else {
                waiting.push_back(std::move(p));
            }
        }
        pending_ = std::move(waiting);
    }
    for (const TPendingEquivalent& p : pending_) {
        ++database_.LeftOutInvalid;
        database_.Messages.push_back(
            TMessage{MessageKind::TemplateNoEquivalent, {p.Brand + " " + p.Part, p.Of}});
    }
    pending_.clear();
    return std::move(database_);
}

std::vector<std::string> LabelTemplateFolders(const char* xdgConfigHome, const char* home,
                                              const char* xdgDataDirs) {
    std::vector<std::string> folders;
    if (xdgConfigHome && *xdgConfigHome)
        folders.push_back(std::string(xdgConfigHome) + "/libglabels/templates");
    else if (home && *home)
        folders.push_back(std::string(home) + "/.config/libglabels/templates");
    const std::string dataDirs =
        xdgDataDirs && *xdgDataDirs ? xdgDataDirs : "/usr/local/share:/usr/share";
    std::size_t begin = 0;
    while (begin <= dataDirs.size()) {
        const std::size_t colon = std::min(dataDirs.find(':', begin), dataDirs.size());
        const std::string dir = dataDirs.substr(begin, colon - begin);
        if (!dir.empty()) folders.push_back(dir + "/libglabels-3.0/templates");
        begin = colon + 1;
    }
    return folders;
}

TLabelDatabase ReadLabelDatabase(const std::vector<std::string>& folders) {
    namespace fs = std::filesystem;
    std::vector<TLabelPaper> papers;
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        std::error_code error;
        std::vector<fs::path> here;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const fs::path& path = it->path();
            if (!it->is_regular_file(error)) continue;
            if (path.filename() == "paper-sizes.xml") {
                if (papers.empty())
                    if (const auto text = FileText(path)) papers = ReadLabelPapers(*text);
                continue;
            }
            if (path.extension() == ".xml" || path.extension() == ".template") here.push_back(path);
        }
        std::sort(here.begin(), here.end());
        files.insert(files.end(), here.begin(), here.end());
    }
    TLabelTemplateReader reader(papers.empty() ? FallbackPapers() : papers);
    std::vector<TMessage> unreadable;
    for (const fs::path& path : files) {
        if (const auto text = FileText(path))
            reader.Read(*text, path.string());
        else
            unreadable.push_back(TMessage{MessageKind::CannotOpenFile, {path.string()}});
    }
    TLabelDatabase database = reader.Finish();
    database.Messages.insert(database.Messages.end(), unreadable.begin(), unreadable.end());
    return database;
}
