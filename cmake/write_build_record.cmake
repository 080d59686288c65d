# Writes OUTPUT, the record of where this build came from. The programs read it when they start, so a new commit
# recompiles nothing. Run from the source tree; without git it keeps the values that stand for "unknown".

function(ask_git result fallback)
    execute_process(COMMAND git ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE answer
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(answer ${fallback})
    endif()
    set(${result} ${answer} PARENT_SCOPE)
endfunction()

ask_git(commit None rev-parse HEAD)
ask_git(count 0 rev-list --count HEAD)

file(CONFIGURE OUTPUT ${OUTPUT} @ONLY CONTENT [[{
  "GitCommit": "@commit@",
  "GitCommitCount": "@count@",
  "VersionStringName": "1.0.@count@",
  "UseAssetBundle": "true",
  "AssetBundleS3Bucket": "tussel-content",
  "ServerEnvironment": "Development"
}
]])
