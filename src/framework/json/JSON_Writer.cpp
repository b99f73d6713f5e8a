/*
 * Emits JSON piece by piece into a string while tracking which container is open. The Begin
 * methods remember the enclosing scope and the End methods return to it; values pass through Named
 * or Anonymous, which check the scope and place the comma. Output starts with BeginDocument, and
 * each Begin needs its matching End because nothing closes a scope on its own.
 */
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
    // Reached only by a value outside the enumeration, such as one made by a cast, so the error
    // messages still get a printable name.
    return "none";
}

JSON_Writer::JSON_Writer(std::string& target)
    : _writer(std::make_unique<StringBuilderWriter>(target)) {
    // Ten nested scopes fit before the stack has to reallocate; deeper nesting still works.
    _scopeStack.reserve(10);
}

void JSON_Writer::RestoreState() {
    _writer->Clear();
    _scopeStack.clear();
}

void JSON_Writer::BeginDocument() {
    // This empties the target string, so the text of an earlier document must be taken out before
    // the same writer starts another.
    RestoreState();
    Open(SerizlizerScopeType::document);
    _writer->Write('{');
}
void JSON_Writer::EndDocument() { Close(SerizlizerScopeType::document, '}'); }

void JSON_Writer::BeginMap(std::string_view name) {
    // Named must run before Open: the scope check and the comma belong to the enclosing container,
    // and Open replaces that scope and resets the comma flag.
    Named(name);
    Open(SerizlizerScopeType::map);
    _writer->Write('{');
}
void JSON_Writer::BeginMap() {
    Anonymous();
    Open(SerizlizerScopeType::map);
    _writer->Write('{');
}
void JSON_Writer::EndMap() { Close(SerizlizerScopeType::map, '}'); }

void JSON_Writer::BeginArray(std::string_view name) {
    Named(name);
    Open(SerizlizerScopeType::array);
    _writer->Write('[');
}
void JSON_Writer::BeginArray() {
    Anonymous();
    Open(SerizlizerScopeType::array);
    _writer->Write('[');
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
            // A skipped element leaves no stray comma, because separators are written by the
            // elements themselves. Without skipDefault the throw comes midway, with the array
            // still open and earlier elements already in the buffer.
            if (skipDefault) continue;
            throw std::invalid_argument("JSON Serialize empty element in array " + std::string(name));
        }
        element->Write(*this, nullptr);
    }
    EndArray();
}

void JSON_Writer::WriteFormating(int offset) {
    // Writes a line break and one tab per open scope plus the offset: inside a map in a document,
    // an offset of 1 gives three tabs. A sum of zero or less gives none.
    _writer->Write('\n');
    for (int i = 0; i < offset + static_cast<int>(_scopeStack.size()); ++i)
        _writer->Write('\t');
}

// The check comes before anything is written, so a refused call leaves the buffer as it was.
WriteStream& JSON_Writer::Named(std::string_view name) {
    if (_currentScope != SerizlizerScopeType::document && _currentScope != SerizlizerScopeType::map) {
        throw std::runtime_error(std::string("JSON Serialize named value is not allowed in scope ") +
                                 ScopeName(_currentScope));
    }
    Separator();
    return _writer->Write('"').WriteEscaped(name).Write('"').Write(':');
}

WriteStream& JSON_Writer::Anonymous() {
    if (_currentScope != SerizlizerScopeType::array) {
        throw std::runtime_error(std::string("JSON Serialize anonimus value is not allowed in scope ") +
                                 ScopeName(_currentScope));
    }
    Separator();
    return *_writer;
}

void JSON_Writer::Separator() {
    // In [1,2] the first value only clears the flag, and the second finds it cleared and writes
    // the comma.
    if (_isScopeBegin) {
        _isScopeBegin = false;
        return;
    }
    _writer->Write(',');
}

void JSON_Writer::Open(SerizlizerScopeType scope) {
    // The stack holds the enclosing scopes only; the innermost one lives in _currentScope.
    _scopeStack.push_back(_currentScope);
    _currentScope = scope;
    _isScopeBegin = true;
}

void JSON_Writer::Close(SerizlizerScopeType scope, char bracket) {
    if (_scopeStack.empty()) throw std::runtime_error("JSON Serialize scope is empty");
    // Both checks precede any change, so a mismatched End leaves scope and buffer untouched.
    if (scope != _currentScope) {
        throw std::runtime_error(std::string("JSON Serialize popscope mistake ") + ScopeName(scope) + " " +
                                 ScopeName(_currentScope));
    }
    _currentScope = _scopeStack.back();
    _scopeStack.pop_back();
    // The parent now holds at least this child. After an empty map the flag would still be set,
    // and {"a":{},"b":1} would lose its comma.
    _isScopeBegin = false;
    _writer->Write(bracket);
}

} // namespace Nimbra::DataProcess
