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

// The log of a run that shows no log lines: the benchmark's, for instance.
class NullLog final : public AnalysisLog {
public:
    void AddLog(const std::string&) override {}
    void ClearLog() override {}
    bool IsEmpty() const override { return true; }
};
