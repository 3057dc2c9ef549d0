#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "layout/LabelSheets.h"
#include "text/Export.h"
#include "text/Message.h"

// A paper the label templates name by its id ("A4", "US-Letter", …).
struct TLabelPaper {
    std::string Id;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
};

// The sheets of gLabels' label template files, and what could not be used.
struct TLabelDatabase {
    std::vector<TLabelSheet> Sheets;
    // Templates left out for their label's shape, by element name ("Label-cd").
    std::map<std::string, int> LeftOutShapes;
    // Templates whose several layouts do not form one regular grid.
    int LeftOutLayouts = 0;
    // Templates whose lengths, counts or paper do not make a sheet.
    int LeftOutInvalid = 0;
    // One message for each file or template that was skipped as unreadable.
    std::vector<TMessage> Messages;
};

// True when the sheet's labels have a size, do not overlap and lie on its
// paper (within a micrometre): what a template must be to be read.
TARROWBY_EXPORT bool SheetLiesOnPaper(const TLabelSheet& sheet);

// The papers of a "paper-sizes.xml" text, or none when it cannot be read.
TARROWBY_EXPORT std::vector<TLabelPaper> ReadLabelPapers(std::string_view xml);

// Reads one templates file into the database. A file that is not well-formed
// XML adds nothing but a message naming it. Templates that only name the
// part they equal ("equiv" without a label) are kept aside until
// ResolveEquivalents, as the part they name may come in a later file.
class TLabelTemplateReader {
public:
    explicit TLabelTemplateReader(std::vector<TLabelPaper> papers);
    void Read(std::string_view xml, const std::string& fileName);
    // Gives each pending equivalent the geometry of its part, and the
    // database; a part read twice keeps its first reading.
    TLabelDatabase Finish();

    struct TPendingEquivalent {
        std::string Brand, Part, Of, Description;
    };

private:
    std::vector<TLabelPaper> papers_;
    TLabelDatabase database_;
    std::vector<TPendingEquivalent> pending_;
    // Brand and part of every left-out template, with where it was counted,
    // so that an equivalent of it is counted the same way.
    std::map<std::string, std::string> leftOut_;
};

// The folders that may hold label templates: gLabels' user folder first
// ("libglabels/templates" under XDG_CONFIG_HOME, else ~/.config), then
// "libglabels-3.0/templates" under each of XDG_DATA_DIRS (else /usr/local/share
// and /usr/share). Null or empty variables take their defaults.
TARROWBY_EXPORT std::vector<std::string> LabelTemplateFolders(const char* xdgConfigHome,
                                                              const char* home,
                                                              const char* xdgDataDirs);

// Every template of those folders that exist; papers come from the first
// "paper-sizes.xml" found, else A4 and US-Letter alone.
TARROWBY_EXPORT TLabelDatabase ReadLabelDatabase(const std::vector<std::string>& folders);
