#include "framework/json/JSON_Writer.h"

#include <stdexcept>

namespace Nimbra::DataProcess {

const char* ScopeName(SerizlizerScopeType scope) {
    switch (scope) {
    case SerizlizerScopeType::none:
        return "none";
    case SerizlizerScopeType::document:
        return "document";
    case SerizlizerScopeType::documentArray:
        return "documentArray";
    case SerizlizerScopeType::array:
        return "array";
    case SerizlizerScopeType::map:
        return "map";
    }
    return "none";
}

JSON_Writer::JSON_Writer(std::string& target)
    : writer_(std::make_unique<StringBuilderWriter>(target)) {
    scopeStack_.reserve(10);
}

void JSON_Writer::RestoreState() {
    writer_->Clear();
    scopeStack_.clear();
}

void JSON_Writer::BeginDocument() {
    RestoreState();
    Open(SerizlizerScopeType::document);
    writer_->Write('{');
}
void JSON_Writer::EndDocument() { Close(SerizlizerScopeType::document, '}'); }

void JSON_Writer::BeginMap(std::string_view name) {
    Named(name);
    Open(SerizlizerScopeType::map);
    writer_->Write('{');
}
void JSON_Writer::BeginMap() {
    Anonymous();
    Open(SerizlizerScopeType::map);
    writer_->Write('{');
}
void JSON_Writer::EndMap() { Close(SerizlizerScopeType::map, '}'); }

void JSON_Writer::BeginArray(std::string_view name) {
    Named(name);
    Open(SerizlizerScopeType::array);
    writer_->Write('[');
}
void JSON_Writer::BeginArray() {
    Anonymous();
    Open(SerizlizerScopeType::array);
    writer_->Write('[');
}
void JSON_Writer::EndArray() { Close(SerizlizerScopeType::array, ']'); }

void JSON_Writer::WriteString(std::string_view name, std::string_view v) {
    Named(name).Write('"').WriteEscaped(v).Write('"');
}
void JSON_Writer::WriteString(std::string_view v) { Anonymous().Write('"').WriteEscaped(v).Write('"'); }

void JSON_Writer::WriteArray(std::string_view name, std::span<const IJSONWritable* const> list,
                             bool skipDefault) {
    BeginArray(name);
    for (const IJSONWritable* element : list) {
        if (!element) {
            if (skipDefault) continue;
            throw std::invalid_argument("JSON Serialize empty element in array " + std::string(name));
        }
        element->Write(*this, nullptr);
    }
    EndArray();
}

void JSON_Writer::WriteFormating(int offset) {
    writer_->Write('\n');
    for (int i = 0; i < offset + static_cast<int>(scopeStack_.size()); ++i)
        writer_->Write('\t');
}

// The check comes before anything is written, so a refused call leaves the buffer as it was.
WriteStream& JSON_Writer::Named(std::string_view name) {
    if (currentScope_ != SerizlizerScopeType::document && currentScope_ != SerizlizerScopeType::map) {
        throw std::runtime_error(std::string("JSON Serialize named value is not allowed in scope ") +
                                 ScopeName(currentScope_));
    }
    Separator();
    return writer_->Write('"').WriteEscaped(name).Write('"').Write(':');
}

WriteStream& JSON_Writer::Anonymous() {
    if (currentScope_ != SerizlizerScopeType::array) {
        throw std::runtime_error(std::string("JSON Serialize anonimus value is not allowed in scope ") +
                                 ScopeName(currentScope_));
    }
    Separator();
    return *writer_;
}

void JSON_Writer::Separator() {
    if (isScopeBegin_) {
        isScopeBegin_ = false;
        return;
    }
    writer_->Write(',');
}

void JSON_Writer::Open(SerizlizerScopeType scope) {
    scopeStack_.push_back(currentScope_);
    currentScope_ = scope;
    isScopeBegin_ = true;
}

void JSON_Writer::Close(SerizlizerScopeType scope, char bracket) {
    if (scopeStack_.empty()) throw std::runtime_error("JSON Serialize scope is empty");
    if (scope != currentScope_) {
        throw std::runtime_error(std::string("JSON Serialize popscope mistake ") + ScopeName(scope) + " " +
                                 ScopeName(currentScope_));
    }
    currentScope_ = scopeStack_.back();
    scopeStack_.pop_back();
    isScopeBegin_ = false;
    writer_->Write(bracket);
}

} // namespace Nimbra::DataProcess
