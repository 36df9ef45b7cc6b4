#pragma once

#include <string>

// Where the analysis writes its progress and trace lines: the window's log panel, standard
// output, or a list in a test.
class AnalysisLog {
public:
    virtual ~AnalysisLog() = default;
    virtual void AddLog(const std::string& line) = 0;
    virtual void ClearLog() = 0;
    virtual bool IsEmpty() const = 0;
};
