# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for vorantis-cli

complete -c vorantis-cli -s b -l band -x -a '40M 75M 80M 160M' -d 'The band to keep'
complete -c vorantis-cli -s s -l search -x -a 'pairs three-of-a-kind straights flushes straight-flushes royal-flushes' -d 'The hand to look for'
complete -c vorantis-cli -l stats -d "Also print the import's counts of each file"
complete -c vorantis-cli -l format -x -a 'text json tsv' -d 'The form of the output'
complete -c vorantis-cli -l progress -d 'Draw a progress bar even when standard error is no terminal'
complete -c vorantis-cli -l no-progress -d 'Draw no progress bar'
complete -c vorantis-cli -s q -l quiet -d 'No progress bar and no notes on standard error'
complete -c vorantis-cli -s h -l help -d 'Print the help and exit'
complete -c vorantis-cli -s V -l version -d 'Print the version and exit'
