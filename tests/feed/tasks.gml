graph [
  directed 1
  node [ id 1 ]
  node [ id 2 name "build" ]
  node [ id 3 ]
  edge [ source 1 target 2 weight 3 ]
  edge [ source 2 target 3 weight -1 ]
  edge [ source 3 target 3 weight 0 ]
  edge [ source 1 target 3 weight 7 ]
]
