/*
 * Turns a content folder into outputs in stages. Each pass plans its jobs and their inputs are
 * fingerprinted; jobs whose stamp, fingerprints and outputs still match the manifest are skipped,
 * and the rest run on a pool of threads. A job gathers its outputs in a JobContext, and they reach
 * the disk after it succeeds. Clean-up and the saving of the manifest come last, because they
 * depend on which jobs were planned and which paths were written. Faults are collected rather than
 * thrown, so one broken job does not stop the others.
 */
#include "baker/framework/Baker.h"

#include "baker/framework/BakeError.h"
#include "baker/framework/Files.h"
#include "baker/framework/Manifest.h"
#include "baker/framework/WorkPool.h"
#include "core/Log.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <map>
#include <mutex>
#include <set>

namespace bake {

namespace {

constexpr const char* kManifestName = ".bake-manifest";

// A job together with what decides whether it must run: the stamp and the input fingerprints are
// compared with the manifest, then stored there once it is baked.
struct Planned {
    const Pass* pass;
    Job job;
    std::string stamp;
    std::vector<InputPrint> prints;
};

// Names inside the source folder are stored relative to it: with source "content",
// "content/ui/a.png" becomes "ui/a.png". An input outside would start with ".." and keeps the path
// it was given.
std::string InputName(const std::filesystem::path& source, const std::filesystem::path& input) {
    std::error_code error;
    auto relative = std::filesystem::relative(input, source, error);
    if (!error && !relative.empty() && !relative.string().starts_with("..")) return relative.generic_string();
    return input.generic_string();
}

InputPrint Fingerprint(const Manifest& manifest, const std::filesystem::path& source,
                       const std::filesystem::path& input) {
    InputPrint print;
    print.path = InputName(source, input);
    std::error_code error;
    print.size = std::filesystem::file_size(input, error);
    if (error) throw BakeError(print.path, "", "is missing");
    print.time = std::filesystem::last_write_time(input, error).time_since_epoch().count();
    // When path, size and time match the manifest, its hash is reused and the file is not read.
    // Otherwise the content is hashed afresh.
    if (const InputPrint* known = manifest.Known(print.path, print.size, print.time)) {
        print.hash = known->hash;
    } else {
        print.hash = HashFile(input);
    }
    return print;
}

bool UpToDate(const ManifestEntry* entry, const Planned& planned, const std::filesystem::path& out) {
    // Inputs are compared as whole lists, so an added or dropped input causes a bake just as a
    // changed one does.
    if (!entry || entry->stamp != planned.stamp || entry->inputs != planned.prints) return false;
    std::error_code error;
    for (const auto& output : entry->outputs) {
        if (!std::filesystem::exists(out / output, error)) return false;
    }
    return true;
}

// Errors are swallowed, so an output that is already gone does no harm. For
// "ui/atlas/main/atlas.png" the file goes, then main, atlas and ui in turn, stopping at the first
// folder that still holds something.
void RemoveOutput(const std::filesystem::path& out, const std::string& relative) {
    std::error_code error;
    std::filesystem::path path = out / relative;
    std::filesystem::remove(path, error);
    // Empty folders left behind go too, up to the output root.
    for (path = path.parent_path(); path != out && std::filesystem::is_empty(path, error) && !error;
         path = path.parent_path()) {
        std::filesystem::remove(path, error);
    }
}

// A BakeError already carries its file and place; other exceptions get a prefix instead.
std::string Describe(const std::exception& e) {
    if (dynamic_cast<const BakeError*>(&e)) return e.what();
    return fmt::format("error: {}", e.what());
}

} // namespace

BakeResult Bake(const BakeOptions& options, std::span<const Pass> passes) {
    BakeResult result;
    auto started = std::chrono::steady_clock::now();
    std::optional<SourceTree> tree;
    try {
        tree.emplace(options.source);
    } catch (const std::exception& e) {
        result.errors.push_back(Describe(e));
        return result;
    }

    // Check mode starts from an empty manifest, so no earlier hash is reused.
    Manifest manifest = options.checkOnly ? Manifest() : Manifest::Load(options.out / kManifestName);
    std::vector<Planned> planned;
    std::set<std::string> failedPasses;
    std::map<std::string, std::string> keys;
    for (const Pass& pass : passes) {
        // The stamp is part of the comparison in UpToDate, so raising the version of a pass or of
        // the baker makes the jobs concerned bake again. The pass name must come first, as the
        // clean-up below cuts it out again.
        std::string stamp = fmt::format("{} {} {}", pass.name, pass.version, kBakerVersion);
        try {
            for (Job& job : pass.plan(*tree)) {
                // Keys are unique across passes because the manifest is indexed by them. A
                // duplicate ends the planning of this pass, though the jobs it has already planned
                // still run.
                if (!keys.emplace(job.key, pass.name).second) {
                    throw BakeError(job.key, "",
                                    "planned twice (passes " + keys[job.key] + " and " + pass.name + ")");
                }
                Planned entry{&pass, std::move(job), stamp, {}};
                for (const auto& input : entry.job.inputs) {
                    entry.prints.push_back(Fingerprint(manifest, options.source, input));
                }
                planned.push_back(std::move(entry));
            }
        } catch (const std::exception& e) {
            result.errors.push_back(Describe(e));
            // Remembered so that the clean-up does not take jobs this pass never got to plan for
            // vanished ones.
            failedPasses.insert(pass.name);
        }
        // The check runs even if planning failed, so both kinds of fault show up in one run.
        if (pass.check) {
            Findings findings;
            try {
                pass.check(*tree, findings);
            } catch (const std::exception& e) {
                findings.Add(Describe(e));
            }
            for (const auto& line : findings.Lines())
                result.errors.push_back(line);
        }
    }

    // These pointers stay valid because planned no longer grows from here on.
    std::vector<Planned*> work;
    for (auto& entry : planned) {
        if (!options.checkOnly && UpToDate(manifest.Find(entry.job.key), entry, options.out)) {
            ++result.unchanged;
        } else {
            work.push_back(&entry);
        }
    }

    // Guards result, the manifest entries and written while the workers run. The code after the
    // pool reads them without the lock, so the jobs must have finished by then.
    std::mutex mutex;
    std::map<std::string, std::string> written;
    RunOnPool(work.size(), options.threads, [&](size_t index) {
        Planned& entry = *work[index];
        JobContext context(options.source, options.checkOnly);
        auto jobStarted = std::chrono::steady_clock::now();
        try {
            entry.job.bake(context);
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex);
            result.errors.push_back(Describe(e));
            // Without an entry the next run finds nothing to compare with and tries the job again.
            manifest.Entries().erase(entry.job.key);
            return;
        }
        // Leaves before the outputs are looked at, so a job that produced some in check mode still
        // writes nothing.
        if (options.checkOnly) {
            std::lock_guard lock(mutex);
            ++result.baked;
            return;
        }
        std::vector<std::string> outputs;
        try {
            {
                std::lock_guard lock(mutex);
                // Paths are claimed before the first file is written, so the later of two jobs
                // claiming the same path fails without touching the disk.
                for (const auto& output : context.Outputs()) {
                    auto [it, fresh] = written.emplace(output.path, entry.job.key);
                    if (!fresh)
                        throw BakeError(output.path, "",
                                        "written by both " + it->second + " and " + entry.job.key);
                }
            }
            for (const auto& output : context.Outputs()) {
                WriteFile(options.out / output.path, output.bytes);
                outputs.push_back(output.path);
            }
        } catch (const std::exception& e) {
            std::lock_guard lock(mutex);
            result.errors.push_back(Describe(e));
            manifest.Entries().erase(entry.job.key);
            return;
        }
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - jobStarted).count();
        std::lock_guard lock(mutex);
        // A new job gets an empty record here, so there is nothing old to remove. If the record
        // lists a.png and b.png and the job now wrote just a.png, b.png is deleted.
        ManifestEntry& record = manifest.Entries()[entry.job.key];
        for (const auto& old : record.outputs) {
            if (std::find(outputs.begin(), outputs.end(), old) == outputs.end())
                RemoveOutput(options.out, old);
        }
        record = ManifestEntry{entry.stamp, entry.prints, std::move(outputs)};
        ++result.baked;
        result.bakedKeys.push_back(entry.job.key);
        core::Log::Message("baked {} in {:.2f} s", entry.job.key, seconds);
    });

    if (!options.checkOnly) {
        // Jobs that are gone take their outputs with them, unless their pass failed to plan.
        for (auto it = manifest.Entries().begin(); it != manifest.Entries().end();) {
            // Takes the text before the first space, so "textures 3 1" gives "textures". A pass
            // name must therefore contain no space.
            std::string passName = it->second.stamp.substr(0, it->second.stamp.find(' '));
            if (keys.count(it->first) || failedPasses.count(passName)) {
                ++it;
                continue;
            }
            // An output another job has just written (a file that moved from one kind of
            // source to another) stays.
            for (const auto& output : it->second.outputs)
                if (!written.count(output)) RemoveOutput(options.out, output);
            ++result.removed;
            it = manifest.Entries().erase(it);
        }
        // A manifest that cannot be saved counts as a fault of the run; the outputs already
        // written stay.
        try {
            manifest.Save(options.out / kManifestName);
        } catch (const std::exception& e) {
            result.errors.push_back(Describe(e));
        }
    }
    // A fault seen both by a check and by a job is told once.
    std::sort(result.errors.begin(), result.errors.end());
    // unique drops neighbouring duplicates alone, hence the sort before it.
    result.errors.erase(std::unique(result.errors.begin(), result.errors.end()), result.errors.end());
    // Threads finish in varying order; sorting makes the list the same from run to run.
    std::sort(result.bakedKeys.begin(), result.bakedKeys.end());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (options.checkOnly) {
        core::Log::Message("content check: {} sources, {} faults in {:.2f} s", result.baked,
                           result.errors.size(), seconds);
    } else {
        core::Log::Message("bake: {} baked, {} unchanged, {} removed, {} faults in {:.2f} s", result.baked,
                           result.unchanged, result.removed, result.errors.size(), seconds);
    }
    return result;
}

} // namespace bake
